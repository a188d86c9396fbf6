// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define NEG ( - 1)
#define LOW ( - 0x10)
#define DIFF ( 5 - NEG)
#define BACK ( - NEG)

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES

