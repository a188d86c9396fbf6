// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define N 5

// CLASS DECLARATION
class demo_Class {
private:
    // Each demo_Class object has its own spare, while the DAT data below is one block for the
    // file.
    hub_long spare;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    hub_long speed = 100;
    hub_words<5> table = {1, 2, 3, 4, 5,  // more
    };
    hub_bytes<2> flags = {0x5, 0xFF};
    // Zero length: it sits at offset 16, where the next long also starts, so both share an
    // address.
    hub_byte hold[0];
    // nothing yet
    hub_long spin_dat4 = 7;
    hub_bytes<3> vals = {N, 2, 9};
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_long& speed = demo_dat.speed;
[[maybe_unused]] static hub_words<5>& table = demo_dat.table;
[[maybe_unused]] static hub_bytes<2>& flags = demo_dat.flags;
// A zero-length array cannot bind to a hub_byte reference, hence the cast; the result names the
// place, not storage of its own.
[[maybe_unused]] static hub_byte& hold = reinterpret_cast<hub_byte&>(demo_dat.hold);
[[maybe_unused]] static hub_bytes<3>& vals = demo_dat.vals;

