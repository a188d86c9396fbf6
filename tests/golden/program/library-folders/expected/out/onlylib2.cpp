// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class onlylib2_Class {
private:
public:
    int32_t which(void);
};

// DAT VARIABLES


int32_t onlylib2_Class::which(void)
{
  int32_t result = 0;
  return 10000;
  return result;
}
