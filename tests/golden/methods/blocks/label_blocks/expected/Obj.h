/*
 * Declares a class whose two private hub longs carry column and pending-code state between calls
 * of out.
 */
#ifndef SPINXLAT_OBJ_Obj_H
#define SPINXLAT_OBJ_Obj_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    hub_long col , flag;
public:
    int32_t out(int32_t c);
    int32_t glued(int32_t x);
};

#endif  // SPINXLAT_OBJ_Obj_H
