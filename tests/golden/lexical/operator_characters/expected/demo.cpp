// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define A 1
#define B 2

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class ser;
public:
    int32_t f(int32_t m, int32_t value, int32_t char_);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    hub_longs<1> spin_dat0 = {
        0x0,  // mov x, #1
    };
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 12;


int32_t demo_Class::f( int32_t m,  int32_t value,  int32_t char_)
{
  int32_t result = 0;
  int32_t x;
  x = LIM_MIN(m, 1);
  // This reads as value &= ~0x02 and clears bit 1: 7 becomes 5.
  value &=~ 0x02;
  // Only the low byte is kept, so 0x141 gives 0x41.
  x = char_ &0xFF;
  x = LIM_MAX(LIM_MIN(m, 1), 5);
  x = serial_BAUD &0xF0;
  // Bit 1 of value was cleared above, so bit 1 of m passes into x unchanged.
  x = m &~ value;
  m = LIM_MIN(m, 0);
  return result;
}
