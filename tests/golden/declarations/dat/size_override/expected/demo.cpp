// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define K 0x1234

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    hub_bytes<5> tbl = {0xAA, 0xBB, 0xCC, 0xDD, 0x0};
    // A single byte 1 comes first, then 0xFFFFFFFE (-2) split into four bytes, lowest first.
    hub_bytes<5> longs = {1, 0xFE, 0xFF, 0xFF, 0xFF};
    // K is split low byte first, 0x34 then 0x12; serial_N is split the same way by the cast and
    // the shift.
    hub_bytes<4> named = {0x34, 0x12, (byte)serial_N, (byte)(serial_N >> 8)};
    // The middle words are the halves of 0x11223344, low half first.
    hub_words<4> wide = {1, 0x3344, 0x1122, 7};
    hub_longs<3> narrow = {1, 2, 3};
    hub_bytes<4> chars = {0x61, 0x0, 0x62, 0x0};
    hub_word line = 0x1234;
    // No reference is bound to this byte below, so code reaches it through demo_dat.
    hub_byte spin_dat7 = 5;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;
[[maybe_unused]] static hub_bytes<5>& tbl = demo_dat.tbl;
[[maybe_unused]] static hub_bytes<5>& longs = demo_dat.longs;
[[maybe_unused]] static hub_bytes<4>& named = demo_dat.named;
[[maybe_unused]] static hub_words<4>& wide = demo_dat.wide;
[[maybe_unused]] static hub_longs<3>& narrow = demo_dat.narrow;
[[maybe_unused]] static hub_bytes<4>& chars = demo_dat.chars;
[[maybe_unused]] static hub_word& line = demo_dat.line;

