// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class shared_Class {
private:
public:
    int32_t one(void);
};

// DAT VARIABLES


int32_t shared_Class::one(void)
{
  int32_t result = 0;
  return 1;
  return result;
}
