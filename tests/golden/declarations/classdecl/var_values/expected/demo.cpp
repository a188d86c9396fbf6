// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define LEN 8

// CLASS DECLARATION
class demo_Class {
private:
    hub_word msg [ serial_SIZE ] , half [ LEN % 2 ] , cap [ LIM_MIN(LEN, 4) ];
    hub_byte buf [ 0x10 ] , bits [ 0x4 ] , quad [ 0x4 ];
    serial_Class io;
public:
};

// DAT VARIABLES

