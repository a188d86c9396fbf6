// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define LEN 8

// CLASS DECLARATION
class demo_Class {
private:
    // LEN % 2 is 8 % 2, or 0, so half is a zero-length array that takes no room and only marks a
    // place.
    hub_words<serial_SIZE> msg; hub_word half[LEN % 2]; hub_words<LIM_MIN(LEN, 4)> cap;
    hub_bytes<0x10> buf; hub_bytes<0x4> bits; hub_bytes<0x4> quad;
    serial_Class io;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
// No methods and one object: 4 + 4 gives 8.
static const int32_t spin_base = ADDR(&demo_dat) - 8;

