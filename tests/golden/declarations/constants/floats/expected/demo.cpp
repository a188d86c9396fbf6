// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define HALF 0x3FC00000
#define MIX 0x40400000
// Single-precision bit pattern of 1000.25, held as an integer.
#define SEP 0x447A1000
#define F3 0x40400000
// Pattern of -7.0; its top bit is set, so the literal is unsigned and the cast brings it back to
// int32_t.
#define FN int32_t(0xC0E00000)
#define T1 (-2)
#define T2 2
#define R1 3
#define R2 (-2)
#define R3 (-3)
#define R4 5
#define SCALE 1501
#define FP 0x3FC00000
#define UNK float(serial_N)
#define BAD trunc(3)

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;

