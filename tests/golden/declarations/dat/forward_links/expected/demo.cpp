// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    // Offsets count from spin_base, 4 bytes before the struct: one lies at 50 and gives 54, two at
    // 56 gives 60, and ptrs itself gives 4.
    hub_longs<4> ptrs = {54, 60, 4, 0};
    hub_long self = 20;
    hub_long first = 5;
    // The 5 is first as a cog address, its struct offset 20 divided by 4; 24 is the same label as
    // a byte offset, and 52 is tbl.
    hub_longs<6> refs = {5, 24, 52, 0, 0, 52};
    hub_bytes<2> tbl = {1, 2};
    hub_bytes<4> one = {'o', 'n', 'e', 0};
    hub_long two = 60;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_longs<4>& ptrs = demo_dat.ptrs;
[[maybe_unused]] static hub_long& self = demo_dat.self;
[[maybe_unused]] static hub_long& first = demo_dat.first;
[[maybe_unused]] static hub_longs<6>& refs = demo_dat.refs;
[[maybe_unused]] static hub_bytes<2>& tbl = demo_dat.tbl;
[[maybe_unused]] static hub_bytes<4>& one = demo_dat.one;
[[maybe_unused]] static hub_long& two = demo_dat.two;

