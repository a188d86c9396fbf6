/*
 * Declares an object with one public method that works on hub longs, an array and a byte.
 */
#ifndef SPINXLAT_OBJ_Found_H
#define SPINXLAT_OBJ_Found_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Found_Class {
private:
    hub_long x , y; hub_longs<4> a; hub_long i;
    hub_byte b;
public:
    int32_t forms(int32_t p, int32_t q);
};

#endif  // SPINXLAT_OBJ_Found_H
