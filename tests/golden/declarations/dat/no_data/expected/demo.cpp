// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static hub_byte alone = 0;
static hub_byte marker =  // just a marker
    0;
static hub_long empty = 0;
static hub_byte tail = 4;

