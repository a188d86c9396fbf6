// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define N 5

// CLASS DECLARATION
class demo_Class {
private:
    hub_long spare;
public:
};

// DAT VARIABLES
static hub_long speed = 100;
static hub_word table[5] = {1, 2, 3, 4, 5,  // more
};
static hub_byte flags[2] = {0x5, 0xFF};
static hub_long hold =  // nothing yet
    7;
static hub_byte vals[3] = {N, 2, 9};

