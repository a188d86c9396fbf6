/*
 * Declares a class with public main() and stop(), two private methods and a serial_Class held by
 * value.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    hub_long x;
    serial_Class sio;
    long helper(long a);
    long other(void);
public:
    long main(void);
    long stop(void);
};

#endif  // SPINXLAT_OBJ_demo_H
