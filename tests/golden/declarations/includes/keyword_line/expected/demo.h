/*
 * Declares a class that holds a serial_Class and a thing_Class by value.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"
#include "thing.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class sio;
    thing_Class OBJ;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
