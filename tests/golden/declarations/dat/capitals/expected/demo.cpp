// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static long Tbl[2] = {1, 2};
static byte Flag = 0xAb;
static long longest = 3;
static word bytes[2] = {4, 5};

