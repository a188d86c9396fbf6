// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class own_Class {
private:
public:
    int32_t run(void);
};

// DAT VARIABLES


int32_t own_Class::run(void)
{
  int32_t result = 0;
  return result;
}
