// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define PIN 16

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    hub_longs<2> table = {1, 2};
    //         org     0
    hub_longs<1> entry = {0};
    // entry   mov     dira, pinmask
    // :loop   xor     outa, pinmask       ' toggle
    //         if_nc   jmp #:loop
    //         Djnz    count, #:loop wz, wc
    //         jmp     #entry
    hub_long spin_dat2 = 7 // data after the code
    ;
    hub_long pinmask = DEC(PIN);
    hub_long count = 0;
    hub_longs<1> buffer = {0};
    // buffer  res     16
    hub_longs<1> tmp = {0};
    // tmp     res     1
    // mov tmp, par
    hub_longs<1> start = {0};
    // start
    //         rdlong  tmp, par
    // :loop   wrlong  tmp, par nr
    hub_bytes<3> name = {'a', 'b', 0};
    //         fit     496
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat);
[[maybe_unused]] static hub_longs<2>& table = demo_dat.table;
[[maybe_unused]] static hub_longs<1>& entry = demo_dat.entry;
[[maybe_unused]] static hub_long& pinmask = demo_dat.pinmask;
[[maybe_unused]] static hub_long& count = demo_dat.count;
[[maybe_unused]] static hub_longs<1>& buffer = demo_dat.buffer;
[[maybe_unused]] static hub_longs<1>& tmp = demo_dat.tmp;
[[maybe_unused]] static hub_longs<1>& start = demo_dat.start;
[[maybe_unused]] static hub_bytes<3>& name = demo_dat.name;

