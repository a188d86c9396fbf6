// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define OFFSET 8

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static hub_long neg = -1;
static hub_long pair[2] = {-0x10, -0x3};
static hub_word mixed[4] = {5, (word)-OFFSET, (word)-2, (word)-OFFSET};
static hub_long minus = 0;
static hub_byte big[4] = {(byte)256, 0xFF, (byte)-1, (byte)0x100};
static hub_long mask[3] = {(long)int32_t(0xFFFFFFFF), 0x7FFFFFFF, 0};

