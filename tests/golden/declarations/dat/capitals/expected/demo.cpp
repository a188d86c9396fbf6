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
    hub_longs<2> Tbl = {1, 2};
    hub_byte Flag = 0xAb;
    // Flag ends at offset 9, so three padding bytes put this long at 12.
    hub_long longest = 3;
    hub_byte bytes = 4;
    // Has no label and so no reference below, but it still occupies offsets 18 and 19 of the
    // image.
    hub_word spin_dat4 = 5;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_longs<2>& Tbl = demo_dat.Tbl;
[[maybe_unused]] static hub_byte& Flag = demo_dat.Flag;
[[maybe_unused]] static hub_long& longest = demo_dat.longest;
[[maybe_unused]] static hub_byte& bytes = demo_dat.bytes;

