// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Ops_Class {
private:
public:
    int32_t calc(int32_t a, int32_t b);
};

// DAT VARIABLES
struct alignas(4) Ops_Dat {};
static Ops_Dat& Ops_dat = spin_host::New<Ops_Dat>();
static const int32_t spin_base = ADDR(&Ops_dat) - 8;


int32_t Ops_Class::calc( int32_t a,  int32_t b)
{
  int32_t x = 0;
  int32_t y;
  // Keeps the upper 32 bits of the 64-bit product.
  x = MULHIGH(a, b);
  x = a + SHR(b, 2);
  x = SHR(- a, b);
  x = SHR(SHR(a, b), 1);
  // Clamps a to 0 to 9: the inner limit raises -4 to 0, the outer one lowers 12 to 9.
  x = LIM_MAX(LIM_MIN(a, 0), 9);
  x = (SHR(a, b));
  x = ABS(a) + 1;
  y = a;
  y = SHR(y, 1);
  y = LIM_MIN(y, (b + 1));
  // Equal values give -1, and the next steps make it 1, 1, -2, 0 and 1.
  y = - (y == a);
  y = - y;
  y = ABS(y);
  y = ~ y;
  y = ! y;
  ++ y;
  y = 0;
  x = y; // comment
  if (SHR(a, 1) &&b)
  {
    x = -1;
  }
  return x;
}
