// INCLUDE FILES
#include "spin.h"
#include "shared.h"

// CONSTANTS

// CLASS DECLARATION
class left_Class {
private:
    shared_Class s;
public:
    int32_t value(void);
};

// DAT VARIABLES


int32_t left_Class::value(void)
{
  int32_t result = 0;
  return s.one();
  return result;
}
