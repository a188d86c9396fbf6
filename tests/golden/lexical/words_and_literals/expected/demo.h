/*
 * Exports four prefixed integer constants and declares a class with one method and no fields.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_BAUD 115200
#define demo_ZERO 0
#define demo_FREQ 50 //Hz
#define demo_OCT ( 10 + 7)

// CLASS DECLARATION
class demo_Class {
private:
public:
    int32_t main(void);
};

#endif  // SPINXLAT_OBJ_demo_H
