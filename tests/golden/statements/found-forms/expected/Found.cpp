// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Found_Class {
private:
    hub_long x , y; hub_longs<4> a; hub_long i;
    hub_byte b;
public:
    int32_t forms(int32_t p, int32_t q);
};

// DAT VARIABLES
struct alignas(4) Found_Dat {};
static Found_Dat& Found_dat = spin_host::New<Found_Dat>();
static const int32_t spin_base = ADDR(&Found_dat) - 8;


// Forms whose C++ text follows the chip's evaluation: a write-back statement on
// a place with an effect, a store into a byte whose value is used, and= beside
// an assignment, a lookup list with effects, descending and negative case
// ranges, a repeat-from on an element and with bounds that have effects, not
// behind an operator and as a statement, and the fills in Spin's order.
int32_t Found_Class::forms( int32_t p,  int32_t q)
{
  int32_t result = 0;
  int32_t k;
  k = 0;
  [&] (auto&& spin_v) { spin_v = - spin_v; } (a[i ++]);
  ++ a[POST_CLEAR(i)];
  SPIN_ASSIGN(a[i ++], SPIN_AND, p);
  SPIN_ASSIGN(x, SPIN_AND, (x = 0) + 1);
  y = SPIN_SEQ(SPIN_ADD, { (SPIN_STORE(b, p)), (SPIN_ASSIGN(b, SPIN_ADD, q)) });
  y = lookup_each(p, [&] { return x ++; }, [&] { return x ++; }, [&] { return spin_range(3, 5); });
  switch ( p)
  {
    case - 3 ... 0 : y = 1;
      break;
    case 7 ... 9 : case 12 : y = 2;
      break;
  }
  a[1] = 1;
  do
  {
    k += a[1];
  }
  while(repeat_from(a[1], 1, 3, 1));
  i = x;
  do
  {
    k ++;
  }
  while([&] { int32_t spin_step = q; int32_t spin_from = x; int32_t spin_to = (x = 3); return repeat_from(i, spin_from, spin_to, spin_step); }());
  x = LIM_MIN(p, - (! q));
  x = - (! x);
  [&] { int32_t spin_arg0 = ADDR(a) + i ++; int32_t spin_arg1 = i ++; int32_t spin_arg2 = i ++; return bytefill(spin_arg0, spin_arg1, spin_arg2); }();
  return result;
}
