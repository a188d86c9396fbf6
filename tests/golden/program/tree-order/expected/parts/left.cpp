// INCLUDE FILES
#include "spin.h"
#include "shared.h"

// CONSTANTS

// CLASS DECLARATION
class left_Class {
private:
    shared_Class s;
public:
    long value(void);
};

// DAT VARIABLES


long left_Class::value(void)
{
  long result = 0;
  return s.one();
  return result;
}
