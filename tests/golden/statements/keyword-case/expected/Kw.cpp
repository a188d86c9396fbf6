// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Kw_Class {
private:
public:
    int32_t go(int32_t a, int32_t b);
};

// DAT VARIABLES
struct alignas(4) Kw_Dat {};
static Kw_Dat& Kw_dat = spin_host::New<Kw_Dat>();
static const int32_t spin_base = ADDR(&Kw_dat) - 8;


int32_t Kw_Class::go( int32_t a,  int32_t b)
{
  int32_t result = 0;
  int32_t i;
  if (a &&! b)
  {
    i = 1;
    do
    {
      // Leaves before repeat_from can step the counter, so i stays 1.
      break;
    }
    while(repeat_from(i, 1, 3, 1));
  }
  else if ( a || b)
  {
    while (i < 3)
    {
      i ++;
      continue;
    }
  }
  else if (!(a))
  {
    i = 0;
  }
  else
  {
    switch ( a)
    {
      case 1 : return 5;
        break;
      case 2 : spin_abort(4);
        break;
      default : return 6;
        break;
    }
  }
  // The body runs before the test: an i of 9 becomes 10 and ends the loop, and an i already above
  // 9 still gains one.
  do
  {
    i ++;
  }
  while (!(i > 9));
  if (!(i))
  {
    spin_abort(result);
  }
  return result;
}
