// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Trap_Class {
private:
    hub_longs<4> table;
    int32_t check(int32_t v);
public:
    int32_t run(int32_t x);
};

// DAT VARIABLES
struct alignas(4) Trap_Dat {};
static Trap_Dat& Trap_dat = spin_host::New<Trap_Dat>();
static const int32_t spin_base = ADDR(&Trap_dat) - 12;


int32_t Trap_Class::run( int32_t x)
{
  int32_t r = 0;
  SPIN_TRAP(check(x));
  r = SPIN_TRAP(check(x));
  table[1] = SPIN_TRAP(check(x));
  if (SPIN_TRAP(check(x)) < 0)
  {
    // For x = -3 check(3) returns 3, so r is 4 until the next statement makes it -2.
    r = 1 + SPIN_TRAP(check(- x));
  }
  r = SPIN_TRAP(check(x)) + 1;
  // A negative r aborts inside check and comes back as the trapped value: -2 for x = -3, but 6 for
  // x = 5.
  return SPIN_TRAP(check(r));
}

int32_t Trap_Class::check( int32_t v)
{
  int32_t result = 0;
  if (v < 0)
  {
    // Unwinds to the enclosing SPIN_TRAP in run, so the lines below are skipped.
    spin_abort(v);
  }
  result = v;
  return result;
}
