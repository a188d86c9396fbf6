// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define ADDR_ 0x50

// CLASS DECLARATION
class I2C_driver_v1_4od_Class {
private:
public:
    int32_t start(int32_t a);
};

// DAT VARIABLES
struct alignas(4) I2C_driver_v1_4od_Dat {};
static I2C_driver_v1_4od_Dat& I2C_driver_v1_4od_dat = spin_host::New<I2C_driver_v1_4od_Dat>();
// The 8 bytes are one leading long plus one for start.
static const int32_t spin_base = ADDR(&I2C_driver_v1_4od_dat) - 8;


int32_t I2C_driver_v1_4od_Class::start( int32_t a)
{
  int32_t result = 0;
  // Hands the argument straight back, so 0xA0 returns 160.
  return a;
  return result;
}
