#ifndef SPINXLAT_OBJ_Obj_H
#define SPINXLAT_OBJ_Obj_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    int32_t b(void);
public:
    int32_t a(void);
};

#endif  // SPINXLAT_OBJ_Obj_H
