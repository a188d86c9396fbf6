// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define ADDR_ 0x50

// CLASS DECLARATION
class I2C_driver_v1_4_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) I2C_driver_v1_4_Dat {};
static I2C_driver_v1_4_Dat& I2C_driver_v1_4_dat = spin_host::New<I2C_driver_v1_4_Dat>();
static const int32_t spin_base = ADDR(&I2C_driver_v1_4_dat) - 4;

// Read as the name with .spin: there is no file named I2C driver v1.4.
