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
    hub_byte gap[0];
    // a byte in the gap that aligns the long
    hub_long spin_dat2 = 0x11223344;
    hub_long over[0];
    // a long over the bytes below
    hub_bytes<4> spin_dat4 = {5, 6, 7, 8};
    hub_word w = 9;
    // two labels at one place
    hub_word twice = 10;
    hub_word tail[0];
    // at the end
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_bytes<3>& start = demo_dat.start;
[[maybe_unused]] static hub_byte& gap = reinterpret_cast<hub_byte&>(demo_dat.gap);
[[maybe_unused]] static hub_long& over = reinterpret_cast<hub_long&>(demo_dat.over);
[[maybe_unused]] static hub_word& w = demo_dat.w;
[[maybe_unused]] static hub_word& twice = demo_dat.twice;
[[maybe_unused]] static hub_word& again = demo_dat.twice;
[[maybe_unused]] static hub_word& tail = reinterpret_cast<hub_word&>(demo_dat.tail);

// A label alone on its line lies where the data before it ended, at that
// data's size (byte at the start).
