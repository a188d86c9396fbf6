/*
 * Declares Names_Class, whose show passes one of two strings to serial_Class.
 */
#ifndef SPINXLAT_OBJ_Names_H
#define SPINXLAT_OBJ_Names_H

#include "spin.h"
#include "serial.h"

// CONSTANTS

// CLASS DECLARATION
class Names_Class {
private:
    serial_Class ser;
public:
    int32_t show(int32_t i);
};

#endif  // SPINXLAT_OBJ_Names_H
