#ifndef SPINXLAT_OBJ_Ops_H
#define SPINXLAT_OBJ_Ops_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Ops_Class {
private:
public:
    long calc(long a, long b);
};

#endif  // SPINXLAT_OBJ_Ops_H
