// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define X 3

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    // X expands to 3, so the five longs are 1, 2, 3, 4, 3.
    hub_longs<5> list = {1, 2, X, 4, X};
    // Starts at offset 20, right after the five longs; alignment rounds the struct up to 24 bytes.
    hub_byte last = 0;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_longs<5>& list = demo_dat.list;
[[maybe_unused]] static hub_byte& last = demo_dat.last;

