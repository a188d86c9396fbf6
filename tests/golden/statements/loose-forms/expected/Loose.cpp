// INCLUDE FILES
#include "spin.h"
#include "Part.h"

// CONSTANTS

// CLASS DECLARATION
class Loose_Class {
private:
    hub_longs<8> grid;
    hub_long InsertMode;
    Part_Class v[4];
public:
    int32_t forms(int32_t t, int32_t i);
};

// DAT VARIABLES
struct alignas(4) Loose_Dat {};
static Loose_Dat& Loose_dat = spin_host::New<Loose_Dat>();
static const int32_t spin_base = ADDR(&Loose_dat) - 24;


// Forms the reference compiler reads that a strict reading splits: blanks inside
// an assignment operator, "^" against a name, an object array called without an
// index, the address of a view, a name after a lookup's colon, a range of
// characters as a case label, the trap of a built-in.
int32_t Loose_Class::forms(int32_t spin_param0, int32_t spin_param1)
{
  spin_rt::Frame<4> spin_frame = {0, spin_param0, spin_param1};
  [[maybe_unused]] int32_t (&result)[4] = reinterpret_cast<int32_t (&)[4]>(spin_frame[0]);
  [[maybe_unused]] int32_t (&t)[3] = reinterpret_cast<int32_t (&)[3]>(spin_frame[1]);
  [[maybe_unused]] int32_t (&i)[2] = reinterpret_cast<int32_t (&)[2]>(spin_frame[2]);
  [[maybe_unused]] int32_t (&a)[1] = reinterpret_cast<int32_t (&)[1]>(spin_frame[3]);
  t[0]/= 2;
  t[0]*= 3;
  t[0]%= 5;
  t[0]<<= 1;
  t[0]>>= 1;
  t[0]= - (t[0]== 0);
  InsertMode ^= 1;
  InsertMode ^= 1;
  a[0]= InsertMode ^ t[0];
  v[0].start(t[0]);
  v[1] .start (t[0]);
  a[0]= &WORD(ADDR(grid))[i[0]* 2];
  a[0]= &BYTE(ADDR(a))[1];
  a[0]= lookup(i[0], PLL1X, PLL2X);
  a[0]= lookupz(i[0], XTAL1, 5);
  switch ( a[0])
  {
    case '#' ... '~' : a[0]= 0;
      break;
    case ' ' : a[0]= 1;
      break;
  }
  bytefill(ADDR(grid), 0, 32);
  a[0]= strsize(ADDR(grid));
  SPIN_TRAP(forms(t[0], i[0]));
  return result[0];
}
