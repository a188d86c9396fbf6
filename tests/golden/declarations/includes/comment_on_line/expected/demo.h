/*
 * Declares a class that holds a serial_Class and a numbers_Class by value.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"
#include "numbers.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class sio;
    numbers_Class num;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
