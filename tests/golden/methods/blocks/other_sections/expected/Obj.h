/*
 * Declares a class with one private hub long and two methods, plus a prefixed limit constant.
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
    int32_t get(void);
    int32_t put(int32_t x);
};

#endif  // SPINXLAT_OBJ_Obj_H
