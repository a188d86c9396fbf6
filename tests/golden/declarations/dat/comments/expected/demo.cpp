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
    hub_long one = 1 // first
    ;
    hub_longs<3> arr = {1, 2,  // two
        3};
    // a
    hub_long held = 4 // b
    ;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_long& one = demo_dat.one;
[[maybe_unused]] static hub_longs<3>& arr = demo_dat.arr;
[[maybe_unused]] static hub_long& held = demo_dat.held;

