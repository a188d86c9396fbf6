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
    hub_longs<2> spin_dat0 = {1, 2,  // orphan
    };
    hub_byte spin_dat1 = 3;
    // A zero-length array takes no storage; it only marks the position that follows spin_dat1.
    hub_byte alone[0];
    // just a marker
    hub_long empty[0];
    hub_byte tail = 4;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
// The cast is needed because a zero-length array has no element to bind a byte reference to.
[[maybe_unused]] static hub_byte& alone = reinterpret_cast<hub_byte&>(demo_dat.alone);
// No data separates this name from alone, so both refer to one address.
[[maybe_unused]] static hub_byte& marker = reinterpret_cast<hub_byte&>(demo_dat.alone);
[[maybe_unused]] static hub_long& empty = reinterpret_cast<hub_long&>(demo_dat.empty);
[[maybe_unused]] static hub_byte& tail = demo_dat.tail;

