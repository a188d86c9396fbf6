/*
 * Declares Obj_Class, whose get gives 7 and put returns its argument, plus Obj_LIMIT.
 */
#ifndef SPINXLAT_OBJ_Obj_H
#define SPINXLAT_OBJ_Obj_H

#include "spin.h"

// CONSTANTS
#define Obj_LIMIT 3

// CLASS DECLARATION
class Obj_Class {
private:
    hub_long count;
public:
    long get(void);
    long put(long x);
};

#endif  // SPINXLAT_OBJ_Obj_H
