#ifndef SPINXLAT_OBJ_Obj_H
#define SPINXLAT_OBJ_Obj_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long b(void);
public:
    long a(void);
};

#endif  // SPINXLAT_OBJ_Obj_H
