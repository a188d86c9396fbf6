// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define PIN 16

// CLASS DECLARATION
class blink_Class {
private:
public:
    int32_t start(void);
};

// DAT VARIABLES
struct alignas(4) blink_Dat {
    // org 0
    hub_longs<7> entry = {
        int32_t(0xA0BFEC07),  // entry mov dira, mask
        0x8BC15F0,  // rdlong delay, par
        int32_t(0xA0BC17F1),  // mov time, cnt
        int32_t(0x80BC160A),  // add time, delay
        int32_t(0xF8BC160A),  // :loop waitcnt time, delay
        0x6CBFE807,  // xor outa, mask
        0x5C7C0004,  // jmp #:loop
    };
    hub_long mask = DEC(PIN);
    hub_words<2> names = {8, 40};
    hub_long period = 40000000;
    hub_long delay[0];
    // delay res 1
    hub_long time_[0];
    // time res 1
    // fit
};
static blink_Dat& blink_dat = spin_host::New<blink_Dat>();
static const int32_t spin_base = ADDR(&blink_dat) - 8;
[[maybe_unused]] static hub_longs<7>& entry = blink_dat.entry;
[[maybe_unused]] static hub_long& mask = blink_dat.mask;
[[maybe_unused]] static hub_words<2>& names = blink_dat.names;
[[maybe_unused]] static hub_long& period = blink_dat.period;
[[maybe_unused]] static hub_long& delay = reinterpret_cast<hub_long&>(blink_dat.delay);
[[maybe_unused]] static hub_long& time_ = reinterpret_cast<hub_long&>(blink_dat.time_);


// The example of docs/assembly.md: a cog that toggles a pin, its period in the
// hub; the image is the reference compiler's 40 bytes.
int32_t blink_Class::start(void)
{
  int32_t result = 0;
  return cognew(ADDR(entry), ADDR(&period));
}
