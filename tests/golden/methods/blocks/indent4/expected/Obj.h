#ifndef SPINXLAT_OBJ_Obj_H
#define SPINXLAT_OBJ_Obj_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    int32_t start(void);
    int32_t stop(void);
};

#endif  // SPINXLAT_OBJ_Obj_H
