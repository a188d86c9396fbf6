/*
 * Declares Obj_Class with three public methods and a private one, d.
 */
#ifndef SPINXLAT_OBJ_Obj_H
#define SPINXLAT_OBJ_Obj_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long d(void);
public:
    long a(void);
    long b(void);
    long c(void);
};

#endif  // SPINXLAT_OBJ_Obj_H
