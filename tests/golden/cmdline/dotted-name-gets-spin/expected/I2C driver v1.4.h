#ifndef SPINXLAT_OBJ_I2C_driver_v1_4_H
#define SPINXLAT_OBJ_I2C_driver_v1_4_H

#include "spin.h"

// CONSTANTS
#define I2C_driver_v1_4_ADDR 0x50

// CLASS DECLARATION
class I2C_driver_v1_4_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_I2C_driver_v1_4_H
