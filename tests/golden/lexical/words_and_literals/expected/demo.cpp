// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define BAUD 115200
#define ZERO 0
#define FREQ 50 //Hz
#define OCT ( 10 + 7)

// CLASS DECLARATION
class demo_Class {
private:
public:
    int32_t main(void);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    // The trailing comma adds no element, so three values fill the three longs.
    hub_longs<3> tbl = {10, 0, 20,  //twenty
    };
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;
[[maybe_unused]] static hub_longs<3>& tbl = demo_dat.tbl;


int32_t demo_Class::main(void)
{
  int32_t result = 0;
  int32_t i, f;
  i = 10;
  i = 50; //Hz
  f = 0x3A83126F;
  // Evaluated left to right, the sum is 0x78FD945F, still within int32_t; taking off f leaves
  // 0x3E7A81F0.
  f = 0x2F89705F + 0x49742400 - f;
  i = i; //array
  i = i + 0 - 0;
  i = 9 * 0x3F000000;
  return result;
}
