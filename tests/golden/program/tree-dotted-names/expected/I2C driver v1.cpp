// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define ADDR_ 0xA0

// CLASS DECLARATION
class I2C_driver_v1_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) I2C_driver_v1_Dat {};
static I2C_driver_v1_Dat& I2C_driver_v1_dat = spin_host::New<I2C_driver_v1_Dat>();
static const int32_t spin_base = ADDR(&I2C_driver_v1_dat) - 4;

