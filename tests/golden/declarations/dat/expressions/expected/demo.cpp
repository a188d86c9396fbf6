// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define Size 4
#define NEG ( - 1)

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    hub_longs<7> vals = {Size * 2, 1 << 4, -Size, 0x10 | 0x1, 7 % 2, DEC(3),
        SHR(16, 2)};
    // The byte casts keep the low eight bits: Size * 100 is 400 and becomes 144, and NEG becomes
    // 255.
    hub_bytes<5> bytes = {(byte)(Size * 100), (byte)NEG, Size + 1, (byte)serial_N,
        (1 + 2) * 3};
    // The space in - -1 keeps the two signs from being read as a decrement; the value is 1.
    hub_words<4> words = {(word)(serial_N + 1), 1 + (2 << 3), - -1, (word)TRUE};
    // The last item is -1, as the comparison gives 1 and is then negated.
    hub_longs<3> longs = {int32_t(0x80000000) | 1, serial_N, -(1 == 1)};
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;
[[maybe_unused]] static hub_longs<7>& vals = demo_dat.vals;
[[maybe_unused]] static hub_bytes<5>& bytes = demo_dat.bytes;
[[maybe_unused]] static hub_words<4>& words = demo_dat.words;
[[maybe_unused]] static hub_longs<3>& longs = demo_dat.longs;

