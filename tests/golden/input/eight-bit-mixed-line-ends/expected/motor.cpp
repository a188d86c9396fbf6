// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define A 1
#define B 2
#define C 3
#define D 4

// CLASS DECLARATION
class motor_Class {
private:
public:
};

// DAT VARIABLES

