#ifndef SPINXLAT_OBJ_Trap_H
#define SPINXLAT_OBJ_Trap_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Trap_Class {
private:
    hub_longs<4> table;
    long check(long v);
public:
    long run(long x);
};

#endif  // SPINXLAT_OBJ_Trap_H
