/*
 * Declares a class holding one long and a serial_Class, with two public and two private
 * parameterless or one-argument methods.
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
    int32_t helper(int32_t a);
    int32_t other(void);
public:
    int32_t main(void);
    int32_t stop(void);
};

#endif  // SPINXLAT_OBJ_demo_H
