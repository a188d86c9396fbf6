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
    long go(void);
};

// DAT VARIABLES


long top_Class::go(void)
{
  long result = 0;
  return b.x();
  return result;
}
