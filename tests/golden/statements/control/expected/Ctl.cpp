// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Ctl_Class {
private:
    hub_long total;
    int32_t check(int32_t v);
public:
    int32_t run(int32_t n);
};

// DAT VARIABLES
struct alignas(4) Ctl_Dat {};
static Ctl_Dat& Ctl_dat = spin_host::New<Ctl_Dat>();
static const int32_t spin_base = ADDR(&Ctl_dat) - 12;


int32_t Ctl_Class::run( int32_t n)
{
  int32_t r = 0;
  int32_t i, k;
  i = 0;
  do
  {
    i ++;
  }
  while (!(i > 3));
  do // forever
  {
    break;
  }
  while (1);
  while (i < 10)
  {
    // i enters at 4 and ends at 10, and the next loop counts it back down to 0.
    i += 2;
  }
  while (!(i == 0))
  {
    i --;
  }
  // The count is fixed before the first pass: 0 runs none, and a negative n converts to a huge
  // unsigned count.
  for (uint32_t repeat_count =  n; repeat_count != 0; repeat_count--)
  {
    total ++;
  }
  k = 1;
  do
  {
    // k steps by 2 and the body runs before the test: n = 5 adds 1 + 3 + 5 = 9.
    total += k;
  }
  while(repeat_from(k, 1, n, 2));
  if (n == 1) // one
  {
    r = 1;
  }
  else if ( n == 2)
  {
    r = 2;
  }
  else
  {
    r = 3;
  }
  if (!(r))
  {
    spin_abort(r);
  }
  switch ( n)
  {
    case 1 : r = 10;
      break;
    case 2 :
    {
      r = 20;
      break;
    }
    case - 1 :
    {
      r = - 10;
      break;
    }
    default : r = 0;
      break;
  }
  // Replaces the r chosen above, so run returns n either way: check returns it when 0 or more and
  // aborts with it when negative.
  r = SPIN_TRAP(check(n));
  return r;
}

int32_t Ctl_Class::check( int32_t v)
{
  int32_t result = 0;
  if (v < 0)
  {
    spin_abort(v);
  }
  result = v;
  return result;
}
