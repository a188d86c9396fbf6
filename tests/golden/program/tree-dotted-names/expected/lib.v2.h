#ifndef SPINXLAT_OBJ_lib_v2_H
#define SPINXLAT_OBJ_lib_v2_H

#include "spin.h"

// CONSTANTS
#define lib_v2_N 1

// CLASS DECLARATION
class lib_v2_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_lib_v2_H
