/*
 * Defines demo_N and declares a class holding one private serial_Class object.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"

// CONSTANTS
#define demo_N 3

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
