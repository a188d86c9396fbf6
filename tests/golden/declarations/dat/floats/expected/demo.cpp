// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define HALF 0x3F000000

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static hub_long f[6] = {0x3FC00000, (long)0xBFC00000, 0x3F000000, 0x40000000,
    0x40000000, 0x447A0000};
static hub_long t = 3;
static hub_byte b = (byte)0x3F800000;

