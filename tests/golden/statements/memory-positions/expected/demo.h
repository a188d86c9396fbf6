/*
 * Declares an object whose methods read and write hub memory at byte, word and long width.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    hub_long a , b;
    hub_word w;
public:
    int32_t f(int32_t p, int32_t i);
    int32_t g(int32_t i);
    int32_t views(int32_t i);
};

#endif  // SPINXLAT_OBJ_demo_H
