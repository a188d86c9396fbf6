// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define OFFSET 8

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    // The base offset below is 4, so this long lies 4 bytes above spin_base.
    hub_long neg = -1;
    hub_longs<2> pair = {-0x10, -0x3};
    // OFFSET is 8, so the cast stores -8 as the 16-bit pattern 0xFFF8, and -2 becomes 0xFFFE.
    hub_words<4> mixed = {5, (word)-OFFSET, (word)-2, (word)-OFFSET};
    hub_long minus = 0;
    // The casts keep the low eight bits: 256 and 0x100 both become 0, and -1 becomes 0xFF.
    hub_bytes<4> big = {(byte)256, 0xFF, (byte)-1, (byte)0x100};
    hub_longs<3> mask = {int32_t(0xFFFFFFFF), 0x7FFFFFFF, 0};
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_long& neg = demo_dat.neg;
[[maybe_unused]] static hub_longs<2>& pair = demo_dat.pair;
[[maybe_unused]] static hub_words<4>& mixed = demo_dat.mixed;
[[maybe_unused]] static hub_long& minus = demo_dat.minus;
[[maybe_unused]] static hub_bytes<4>& big = demo_dat.big;
[[maybe_unused]] static hub_longs<3>& mask = demo_dat.mask;

