// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define PINS 8

// CLASS DECLARATION
class board_v2_Class {
private:
public:
};

// DAT VARIABLES

