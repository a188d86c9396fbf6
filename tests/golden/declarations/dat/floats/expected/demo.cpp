// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define HALF 0x3F000000

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    // Single-precision patterns of 1.5, -1.5, 0.5, 2.0, 2.0 and 1000.0; the cast is for the one
    // with the sign bit set.
    hub_longs<6> f = {0x3FC00000, int32_t(0xBFC00000), 0x3F000000, 0x40000000,
        0x40000000, 0x447A0000};
    hub_long t = 3;
    // Only the low byte of the pattern for 1.0 survives the cast, and that byte is 0.
    hub_byte b = (byte)0x3F800000;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_longs<6>& f = demo_dat.f;
[[maybe_unused]] static hub_long& t = demo_dat.t;
[[maybe_unused]] static hub_byte& b = demo_dat.b;

