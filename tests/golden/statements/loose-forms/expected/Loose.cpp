// INCLUDE FILES
#include "spin.h"
#include "Part.h"

// CONSTANTS

// CLASS DECLARATION
class Loose_Class {
private:
    hub_long grid [ 8 ];
    hub_long InsertMode;
    Part_Class v[4];
public:
    long forms(long t, long i);
};

// DAT VARIABLES


// Forms the reference compiler reads that a strict reading splits: blanks inside
// an assignment operator, "^" against a name, an object array called without an
// index, the address of a view, a name after a lookup's colon, a range of
// characters as a case label, the trap of a built-in.
long Loose_Class::forms(long spin_param0, long spin_param1)
{
  long spin_frame[4] = {0, spin_param0, spin_param1};
  [[maybe_unused]] long (&result)[4] = reinterpret_cast<long (&)[4]>(spin_frame[0]);
  [[maybe_unused]] long (&t)[3] = reinterpret_cast<long (&)[3]>(spin_frame[1]);
  [[maybe_unused]] long (&i)[2] = reinterpret_cast<long (&)[2]>(spin_frame[2]);
  [[maybe_unused]] long (&a)[1] = reinterpret_cast<long (&)[1]>(spin_frame[3]);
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
  a[0]= (long)&WORD(grid)[i[0]* 2];
  a[0]= (long)&BYTE(a)[1];
  a[0]= lookup(i[0], PLL1X, PLL2X);
  a[0]= lookupz(i[0], XTAL1, 5);
  switch ( a[0])
  {
    case '#' ... '~' : a[0]= 0;
      break;
    case ' ' : a[0]= 1;
      break;
  }
  bytefill((long)grid, 0, 32);
  a[0]= strsize((long)grid);
  SPIN_TRAP(forms(t[0], i[0]));
  return result[0];
}
