#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_MAX 10
#define demo_MASK 0xFFFF
#define demo_LIMIT ( demo_MAX * 2) // top

// CLASS DECLARATION
class demo_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_demo_H
