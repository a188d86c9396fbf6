// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define RATE 0x40200000
#define NEG int32_t(0xBFC00000)
#define TWICE 0x40A00000
#define ALIAS RATE // a float constant named alone keeps its name
#define ABOVE 0x3F800000 // a float comparison gives float 1.0 or 0
#define BELOW 0x0
#define STEPS 25
#define NEAR 3
#define SCALED 0x40C80000
#define COUNT ( 3 + 4)
#define REMOTE ( serial_GAIN * 0x40000000) // another object's float: not evaluated
#define MIXED ( RATE + 1) // a float and an integer: no value

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    hub_longs<3> gains = {0x40200000, int32_t(0xC0000000), 0x40200000};
    hub_long remote = serial_GAIN * 0x3F000000;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;
[[maybe_unused]] static hub_longs<3>& gains = demo_dat.gains;
[[maybe_unused]] static hub_long& remote = demo_dat.remote;

