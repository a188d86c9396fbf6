/*
 * Declares a class whose pick does list lookups and steps seed through random draws.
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
    long pick(long i);
};

#endif  // SPINXLAT_OBJ_Lists_H
