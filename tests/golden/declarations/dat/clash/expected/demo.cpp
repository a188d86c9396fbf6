// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    long count;
    serial_Class sio;
public:
};

// DAT VARIABLES
static long count = 7;
static byte sio[2] = {1, 2};
static long first = 1;
static long second[2] = {(long)&first, 2};

