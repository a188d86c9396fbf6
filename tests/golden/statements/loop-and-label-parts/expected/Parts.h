/*
 * Declares an object whose methods exercise counted loops, abort traps and case labels, with one
 * loop counter kept in the hub array.
 */
#ifndef SPINXLAT_OBJ_Parts_H
#define SPINXLAT_OBJ_Parts_H

#include "spin.h"

// CONSTANTS
#define Parts_K 4

// CLASS DECLARATION
class Parts_Class {
private:
    hub_longs<4> arr;
public:
    int32_t headers(int32_t n, int32_t a, int32_t d);
    int32_t traps(int32_t n, int32_t a);
    int32_t labels(int32_t v, int32_t m);
};

#endif  // SPINXLAT_OBJ_Parts_H
