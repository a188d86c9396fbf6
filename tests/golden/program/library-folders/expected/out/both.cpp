// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class both_Class {
private:
public:
    int32_t which(void);
};

// DAT VARIABLES


int32_t both_Class::which(void)
{
  int32_t result = 0;
  return 1;
  return result;
}
