/*
 * Declares a class that owns one serial object and offers a single method taking three integers.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"

// CONSTANTS
#define demo_A 1
#define demo_B 2

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class ser;
public:
    int32_t f(int32_t m, int32_t value, int32_t char_);
};

#endif  // SPINXLAT_OBJ_demo_H
