// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define ADDR 0x50

// CLASS DECLARATION
class I2C_driver_v1_4_Class {
private:
public:
};

// DAT VARIABLES

// Read as the name with .spin: there is no file named I2C driver v1.4.
