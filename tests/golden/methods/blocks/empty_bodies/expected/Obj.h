/*
 * Declares a method that waits on a string and a pin, and one that never returns.
 */
#ifndef SPINXLAT_OBJ_Obj_H
#define SPINXLAT_OBJ_Obj_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    int32_t waits(int32_t p, int32_t pin);
    int32_t halt(void);
};

#endif  // SPINXLAT_OBJ_Obj_H
