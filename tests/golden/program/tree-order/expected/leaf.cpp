// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class leaf_Class {
private:
public:
    int32_t two(void);
};

// DAT VARIABLES


int32_t leaf_Class::two(void)
{
  int32_t result = 0;
  return 2;
  return result;
}
