/*
 * Declares Obj_Class, which has no fields; g and m return their argument, the other methods return
 * 0.
 */
#ifndef SPINXLAT_OBJ_Obj_H
#define SPINXLAT_OBJ_Obj_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long h(void);
public:
    long f();
    long g(long a);
    long k(long p);
    long m(long p);
    long n(long a, long b);
    long q(void);
    long z(void);
};

#endif  // SPINXLAT_OBJ_Obj_H
