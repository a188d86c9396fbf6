// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define N 3

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    hub_bytes<8> zeros = {};
    hub_bytes<4> ones = {1, 1, 1, 2};
    hub_words<4> mixed = {5, 0, 0, 7};
    // One value is given for four longs; aggregate initialization sets the other three to zero.
    hub_longs<4> tail = {1};
    hub_longs<3> lead = {0, 0, 0};
    // This takes no storage. The members before it fill 8 + 4 + 8 + 16 + 12 = 48 bytes, so it
    // shares offset 48 with the start of big.
    hub_byte none[0];
    hub_bytes<4096> big = {};
    hub_long unknown = 4;
    // The pair 'a', 'b' is stored twice and the closing zero is the fifth byte.
    hub_bytes<5> str = {'a', 'b', 'a', 'b', 0};
    // N is 3, so both longs hold 6.
    hub_longs<2> exprs = {N * 2, N * 2};
    hub_bytes<3> held = { // zeros, then a comment
        0, 0, 5};
    hub_byte huge = 1;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
// Offsets counted from spin_base reach the first DAT byte at 8, not at 0.
static const int32_t spin_base = ADDR(&demo_dat) - 8;
[[maybe_unused]] static hub_bytes<8>& zeros = demo_dat.zeros;
[[maybe_unused]] static hub_bytes<4>& ones = demo_dat.ones;
[[maybe_unused]] static hub_words<4>& mixed = demo_dat.mixed;
[[maybe_unused]] static hub_longs<4>& tail = demo_dat.tail;
[[maybe_unused]] static hub_longs<3>& lead = demo_dat.lead;
[[maybe_unused]] static hub_byte& none = reinterpret_cast<hub_byte&>(demo_dat.none);
[[maybe_unused]] static hub_bytes<4096>& big = demo_dat.big;
[[maybe_unused]] static hub_long& unknown = demo_dat.unknown;
[[maybe_unused]] static hub_bytes<5>& str = demo_dat.str;
[[maybe_unused]] static hub_longs<2>& exprs = demo_dat.exprs;
[[maybe_unused]] static hub_bytes<3>& held = demo_dat.held;
[[maybe_unused]] static hub_byte& huge = demo_dat.huge;

