#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_A 1
#define demo_C 3

// CLASS DECLARATION
class demo_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_demo_H
