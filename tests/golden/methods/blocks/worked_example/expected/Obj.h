#ifndef SPINXLAT_OBJ_Obj_H
#define SPINXLAT_OBJ_Obj_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    int32_t next(void);
public:
    int32_t main(void);
};

#endif  // SPINXLAT_OBJ_Obj_H
