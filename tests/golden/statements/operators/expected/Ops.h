#ifndef SPINXLAT_OBJ_Ops_H
#define SPINXLAT_OBJ_Ops_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Ops_Class {
private:
public:
    int32_t calc(int32_t a, int32_t b);
};

#endif  // SPINXLAT_OBJ_Ops_H
