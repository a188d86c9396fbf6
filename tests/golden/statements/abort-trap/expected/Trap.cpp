// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Trap_Class {
private:
    hub_long table [ 4 ];
    long check(long v);
public:
    long run(long x);
};

// DAT VARIABLES


long Trap_Class::run( long x)
{
  long r = 0;
  SPIN_TRAP(check(x));
  r = SPIN_TRAP(check(x));
  table[1] = SPIN_TRAP(check(x));
  if (SPIN_TRAP(check(x)) < 0)
  {
    // With x = -3 the argument is 3, which check returns normally, so r becomes 4.
    r = 1 + SPIN_TRAP(check(- x));
  }
  r = SPIN_TRAP(check(x)) + 1;
  return SPIN_TRAP(check(r));
}

// Returns v unchanged when it is zero or more; a negative v goes to spin_abort, which is why run
// wraps its calls in SPIN_TRAP.
long Trap_Class::check( long v)
{
  long result = 0;
  if (v < 0)
  {
    spin_abort(v);
  }
  result = v;
  return result;
}
