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
    hub_byte t = 7;
    hub_word spin_dat1 = 0x0102;
    hub_longs<2> spin_dat2 = {0x0A0B0C0D, 5};
    hub_bytes<3> spin_dat3 = {1, 2, 3};
    hub_words<5> w = {1, 0x3344, 0x1122, 0x2, 0x0};
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_byte& t = demo_dat.t;
[[maybe_unused]] static hub_words<5>& w = demo_dat.w;

// One label's lines at several sizes: each size lies aligned after the last.
