// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static long v = 1;

