// INCLUDE FILES
#include "spin.h"
#include "serial.h"
#include "numbers.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class sio;
    numbers_Class num;
public:
};

// DAT VARIABLES

