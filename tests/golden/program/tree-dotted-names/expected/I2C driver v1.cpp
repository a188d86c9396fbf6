// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define ADDR 0xA0

// CLASS DECLARATION
class I2C_driver_v1_Class {
private:
public:
};

// DAT VARIABLES

