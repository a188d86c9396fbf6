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
    // names the bytes below: same size
    hub_bytes<3> start = {1, 2, 3};
    hub_byte gap =  // a byte in the gap that aligns the long
        0;
    hub_long spin_dat2 = 0x11223344;
    // a long over the bytes below
    hub_bytes<4> spin_dat3 = {5, 6, 7, 8};
    hub_word w = 9;
    // two labels at one place
    hub_word twice = 10;
    hub_word tail =  // at the end
        0;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat);
[[maybe_unused]] static hub_bytes<3>& start = demo_dat.start;
[[maybe_unused]] static hub_byte& gap = demo_dat.gap;
[[maybe_unused]] static hub_long& over = reinterpret_cast<hub_long&>(demo_dat.spin_dat3);
[[maybe_unused]] static hub_word& w = demo_dat.w;
[[maybe_unused]] static hub_word& twice = demo_dat.twice;
[[maybe_unused]] static hub_word& again = demo_dat.twice;
[[maybe_unused]] static hub_word& tail = demo_dat.tail;

// A label alone on its line lies where the data before it ended, at that
// data's size (byte at the start).
