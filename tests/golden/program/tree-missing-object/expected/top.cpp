// INCLUDE FILES
#include "spin.h"
#include "ghost.h"
#include "real.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    ghost_Class a;
    real_Class b;
public:
    int32_t go(void);
};

// DAT VARIABLES


int32_t top_Class::go(void)
{
  int32_t result = 0;
  return b.x();
  return result;
}
