// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define X 3

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static hub_long list[5] = {1, 2, X, 4, X};
static hub_byte last = 0;

