// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count;
    serial_Class sio;
public:
};

// DAT VARIABLES
static hub_long count = 7;
static hub_byte sio[2] = {1, 2};
static hub_long first = 1;
static hub_long second[2] = {(long)&first, 2};

