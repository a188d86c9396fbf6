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
    // org 0
    hub_byte init[0];
    hub_longs<1> entry = {
        int32_t(0xA0BC0BF0),  // entry mov t1, par
    };
    hub_longs<3> loop = {
        0xABC0A05,  // loop rdlong t1, t1 wz
        0x5C680001,  // if_z jmp #loop
        0x5C7C0000,  // jmp #entry
    };
    hub_longs<1> spin_dat3 = {
        0x0,  // ENTRY nop ' a second entry is declared once
    };
    hub_long t1[0];
    // t1 res 1
    // fit
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_byte& init = reinterpret_cast<hub_byte&>(demo_dat.init);
[[maybe_unused]] static hub_longs<1>& entry = demo_dat.entry;
[[maybe_unused]] static hub_longs<3>& loop = demo_dat.loop;
[[maybe_unused]] static hub_long& t1 = reinterpret_cast<hub_long&>(demo_dat.t1);

