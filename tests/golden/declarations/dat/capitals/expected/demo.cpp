// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static hub_long Tbl[2] = {1, 2};
static hub_byte Flag = 0xAb;
static hub_long longest = 3;
static hub_word bytes[2] = {4, 5};

