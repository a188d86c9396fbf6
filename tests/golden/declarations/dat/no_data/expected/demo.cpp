// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static byte alone = 0;
static byte marker =  // just a marker
    0;
static long empty = 0;
static byte tail = 4;

