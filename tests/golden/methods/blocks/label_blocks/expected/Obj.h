/*
 * Declares Obj_Class: out keeps col and flag between calls, glued uses neither.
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
    long out(long c);
    long glued(long x);
};

#endif  // SPINXLAT_OBJ_Obj_H
