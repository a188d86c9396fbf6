// INCLUDE FILES
#include "spin.h"
#include "serial.h"
#include "thing.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class sio;
    thing_Class OBJ;
public:
};

// DAT VARIABLES

