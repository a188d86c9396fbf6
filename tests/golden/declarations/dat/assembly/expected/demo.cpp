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
    // org 0
    hub_longs<6> entry = {
        int32_t(0xA0BFEC06),  // entry mov dira, pinmask
        0x6CBFE806,  // :loop xor outa, pinmask ' toggle
        0x5C4C0001,  // if_nc jmp #:loop
        int32_t(0xE7FC0E01),  // Djnz count, #:loop wz, wc
        0x5C7C0000,  // jmp #entry
        7,  // data after the code
    };
    hub_long pinmask = DEC(PIN);
    hub_long count = 0;
    hub_long buffer[0];
    // buffer res 16
    hub_long tmp[0];
    // tmp res 1
    hub_longs<1> spin_dat6 = {
        int32_t(0xA0BC31F0),  // mov tmp, par
    };
    hub_longs<2> start = {
        0x8BC31F0,  // rdlong tmp, par
        0x83C31F0,  // :loop wrlong tmp, par
    };
    hub_bytes<3> name = {'a', 'b', 0};
    // fit 496
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;
[[maybe_unused]] static hub_longs<2>& table = demo_dat.table;
[[maybe_unused]] static hub_longs<6>& entry = demo_dat.entry;
[[maybe_unused]] static hub_long& pinmask = demo_dat.pinmask;
[[maybe_unused]] static hub_long& count = demo_dat.count;
[[maybe_unused]] static hub_long& buffer = reinterpret_cast<hub_long&>(demo_dat.buffer);
[[maybe_unused]] static hub_long& tmp = reinterpret_cast<hub_long&>(demo_dat.tmp);
[[maybe_unused]] static hub_longs<2>& start = demo_dat.start;
[[maybe_unused]] static hub_bytes<3>& name = demo_dat.name;

