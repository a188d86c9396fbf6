// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Ctl_Class {
private:
    hub_long total;
    long check(long v);
public:
    long run(long n);
};

// DAT VARIABLES


long Ctl_Class::run( long n)
{
  long r = 0;
  long i, k;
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
    i += 2;
  }
  while (!(i == 0))
  {
    i --;
  }
  for (uint32_t repeat_count =  n; repeat_count != 0; repeat_count--)
  {
    total ++;
  }
  k = 1;
  do
  {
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
  r = SPIN_TRAP(check(n));
  return r;
}

long Ctl_Class::check( long v)
{
  long result = 0;
  if (v < 0)
  {
    spin_abort(v);
  }
  result = v;
  return result;
}
