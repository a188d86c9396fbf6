// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define ADDR 0x50

// CLASS DECLARATION
class I2C_driver_v1_4od_Class {
private:
public:
    long start(long a);
};

// DAT VARIABLES


long I2C_driver_v1_4od_Class::start( long a)
{
  long result = 0;
  return a;
  return result;
}
