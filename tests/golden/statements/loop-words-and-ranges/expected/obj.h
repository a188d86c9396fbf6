#ifndef SPINXLAT_OBJ_obj_H
#define SPINXLAT_OBJ_obj_H

#include "spin.h"

// CONSTANTS
#define obj_STEP 3

// CLASS DECLARATION
class obj_Class {
private:
public:
    int32_t m(int32_t x);
};

#endif  // SPINXLAT_OBJ_obj_H
