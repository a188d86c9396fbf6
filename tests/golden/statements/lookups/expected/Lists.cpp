// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define TOP 9

// CLASS DECLARATION
class Lists_Class {
private:
    hub_long seed;
public:
    int32_t pick(int32_t i);
};

// DAT VARIABLES
struct alignas(4) Lists_Dat {};
static Lists_Dat& Lists_dat = spin_host::New<Lists_Dat>();
static const int32_t spin_base = ADDR(&Lists_dat) - 8;


int32_t Lists_Class::pick( int32_t i)
{
  int32_t v = 0;
  // Positions count from 0 and the range takes six of them: 0 gives 10, 1 to 6 give 20 to 25, 7
  // gives 'x'.
  v = lookupz(i, 10, spin_range(20, 25), 'x', 'y');
  // Positions count from 1 and the range runs downwards: 1 gives 9, 9 gives 1, 10 gives 0xFF.
  v = lookup(i, spin_range(TOP, 1), 0xFF);
  v = lookdown(v, 3, spin_range(5, TOP));
  v = lookdownz(v, 'a', 'b', 'c') + lookup(i + 1, 7, 8);
  v = RAND_FWD(seed);
  v = RAND_REV(seed);
  RAND_FWD(seed);
  RAND_REV(seed);
  v = RAND_FWD(seed) + 0x3FC00000;
  v = 0x447A1000; // a float stands alone
  return v;
}
