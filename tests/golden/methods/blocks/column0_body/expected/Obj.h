/*
 * Declares three independent methods, each taking one integer and returning its result.
 */
#ifndef SPINXLAT_OBJ_Obj_H
#define SPINXLAT_OBJ_Obj_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    int32_t zero(int32_t p);
    int32_t one(int32_t x);
    int32_t mixed(int32_t x);
};

#endif  // SPINXLAT_OBJ_Obj_H
