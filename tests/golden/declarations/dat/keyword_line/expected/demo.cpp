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
    hub_longs<2> tbl = {1, 2};
    hub_long x = 3;
    // Unlabelled, so it gets no reference, but it must stay: it fills offset 12 and, with one
    // padding byte, puts y at 14.
    hub_byte spin_dat2 = 4;
    hub_word y = 5;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_longs<2>& tbl = demo_dat.tbl;
[[maybe_unused]] static hub_long& x = demo_dat.x;
[[maybe_unused]] static hub_word& y = demo_dat.y;

