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
    // The element count must match the list: ten longs take 40 bytes, so med starts at offset 40.
    hub_longs<10> big = {1234567, 1234567, 1234567, 1234567, 1234567, 1234567,
        1234567, 1234567, 1234567, 1234567};
    hub_longs<10> med = {123456, 123456, 123456, 123456, 123456, 123456,
        123456, 123456, 123456, 123456};
    // Two blocks of 40 bytes come before this one, so u starts at offset 80 and the struct ends at
    // 112.
    hub_longs<8> u = {1000000, 1000000, 1000000, 1000000, 1000000,
        1000000, 1000000, 1000000};
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_longs<10>& big = demo_dat.big;
[[maybe_unused]] static hub_longs<10>& med = demo_dat.med;
[[maybe_unused]] static hub_longs<8>& u = demo_dat.u;

