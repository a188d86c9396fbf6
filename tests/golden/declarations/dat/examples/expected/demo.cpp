// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define N 5

// CLASS DECLARATION
class demo_Class {
private:
    long spare;
public:
};

// DAT VARIABLES
static long speed = 100;
static word table[5] = {1, 2, 3, 4, 5,  // more
};
static byte flags[2] = {0x5, 0xFF};
static long hold =  // nothing yet
    7;
static byte vals[3] = {N, 2, 9};

