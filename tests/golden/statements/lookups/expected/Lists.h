/*
 * Declares an object with one method and the hub long it uses as random seed.
 */
#ifndef SPINXLAT_OBJ_Lists_H
#define SPINXLAT_OBJ_Lists_H

#include "spin.h"

// CONSTANTS
#define Lists_TOP 9

// CLASS DECLARATION
class Lists_Class {
private:
    hub_long seed;
public:
    int32_t pick(int32_t i);
};

#endif  // SPINXLAT_OBJ_Lists_H
