#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_N 5

// CLASS DECLARATION
class demo_Class {
private:
    hub_long spare;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
