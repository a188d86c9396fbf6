/*
 * Declares Obj_Class without fields: add returns a sum, the other four methods return 0.
 */
#ifndef SPINXLAT_OBJ_Obj_H
#define SPINXLAT_OBJ_Obj_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long start(void);
public:
    long main(void);
    long get(void);
    long set(long v);
    long add(long x, long y);
};

#endif  // SPINXLAT_OBJ_Obj_H
