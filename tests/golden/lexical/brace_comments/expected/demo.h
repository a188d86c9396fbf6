/*
 * Declares a class with two private hub longs and one public method, alongside two prefixed
 * constants.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_RATE 9600
#define demo_MASK ( 0xFF + 1)

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count , total;
public:
    int32_t main(void);
};

#endif  // SPINXLAT_OBJ_demo_H
