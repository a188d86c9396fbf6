// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define ADDR_ 56 // runtime names

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count;
    serial_Class sio;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    // Shares its name with the class member; inside a demo_Class method a plain count would find
    // the member, not this one.
    hub_long count = 7;
    hub_bytes<2> sio = {1, 2};
    hub_long first = 1;
    hub_longs<2> second = {2, 2};
    // Renamed with an underscore because spin_base is already the constant below.
    hub_longs<2> spin_base_ = {ADDR_, 28};
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;
[[maybe_unused]] static hub_long& count = demo_dat.count;
[[maybe_unused]] static hub_bytes<2>& sio = demo_dat.sio;
[[maybe_unused]] static hub_long& first = demo_dat.first;
[[maybe_unused]] static hub_longs<2>& second = demo_dat.second;
[[maybe_unused]] static hub_longs<2>& spin_base_ = demo_dat.spin_base_;

