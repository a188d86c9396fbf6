/*
 * Declares Obj_Class, a class without data members, so no call affects a later one.
 */
#ifndef SPINXLAT_OBJ_Obj_H
#define SPINXLAT_OBJ_Obj_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    int32_t start(void);
public:
    int32_t main(void);
    int32_t get(void);
    int32_t set(int32_t v);
    int32_t add(int32_t x, int32_t y);
};

#endif  // SPINXLAT_OBJ_Obj_H
