// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define BIG 1000000
// Largest positive int32_t; adding 1 to it overflows.
#define HEX 0x7FFFFFFF
#define HALF 0x3FC00000
// Single-precision pattern of 10.25, so integer arithmetic on it works on the bits.
#define MIX 0x41240000
#define SUM ( 1000 + 0xFF)
#define _private 3
#define USE ( _private * 2)

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 4;

