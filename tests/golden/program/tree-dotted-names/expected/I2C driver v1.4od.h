/*
 * Declares the driver class; blanks and dots in the file name become underscores here.
 */
#ifndef SPINXLAT_OBJ_I2C_driver_v1_4od_H
#define SPINXLAT_OBJ_I2C_driver_v1_4od_H

#include "spin.h"

// CONSTANTS
#define I2C_driver_v1_4od_ADDR 0x50

// CLASS DECLARATION
class I2C_driver_v1_4od_Class {
private:
public:
    int32_t start(int32_t a);
};

#endif  // SPINXLAT_OBJ_I2C_driver_v1_4od_H
