// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static long tbl[2] = {1, 2};
static byte x[2] = {3, 4};
static word y = 5;

