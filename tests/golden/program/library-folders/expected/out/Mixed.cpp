// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Mixed_Class {
private:
public:
    int32_t which(void);
};

// DAT VARIABLES


int32_t Mixed_Class::which(void)
{
  int32_t result = 0;
  return 100;
  return result;
}
