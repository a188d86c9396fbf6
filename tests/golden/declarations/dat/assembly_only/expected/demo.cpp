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
    //         org 0
    hub_longs<1> init = {0};
    // init
    hub_longs<1> entry = {0};
    // entry   mov t1, par
    hub_longs<1> loop = {0};
    // loop    rdlong t1, t1 wz
    //   if_z  jmp #loop
    //         jmp #entry
    // ENTRY   nop                ' a second entry is declared once
    hub_longs<1> t1 = {0};
    // t1      res 1
    //         fit
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat);
[[maybe_unused]] static hub_longs<1>& init = demo_dat.init;
[[maybe_unused]] static hub_longs<1>& entry = demo_dat.entry;
[[maybe_unused]] static hub_longs<1>& loop = demo_dat.loop;
[[maybe_unused]] static hub_longs<1>& t1 = demo_dat.t1;

