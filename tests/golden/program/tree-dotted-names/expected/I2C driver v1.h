#ifndef SPINXLAT_OBJ_I2C_driver_v1_H
#define SPINXLAT_OBJ_I2C_driver_v1_H

#include "spin.h"

// CONSTANTS
#define I2C_driver_v1_ADDR 0xA0

// CLASS DECLARATION
class I2C_driver_v1_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_I2C_driver_v1_H
