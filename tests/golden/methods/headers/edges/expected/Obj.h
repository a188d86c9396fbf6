/*
 * Declares Obj_Class, whose methods return either 0 or their own argument and keep no data between
 * calls.
 */
#ifndef SPINXLAT_OBJ_Obj_H
#define SPINXLAT_OBJ_Obj_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    int32_t h(void);
public:
    int32_t f();
    int32_t g(int32_t a);
    int32_t k(int32_t p);
    int32_t m(int32_t p);
    int32_t n(int32_t a, int32_t b);
    int32_t q(void);
    int32_t z(void);
};

#endif  // SPINXLAT_OBJ_Obj_H
