// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class leaf_Class {
private:
public:
    long two(void);
};

// DAT VARIABLES


long leaf_Class::two(void)
{
  long result = 0;
  return 2;
  return result;
}
