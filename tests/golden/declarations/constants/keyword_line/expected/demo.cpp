// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define B 2
#define A 1
#define C A
#define Con 7

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES

