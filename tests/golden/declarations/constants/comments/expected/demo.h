#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_A 1 // one
#define demo_B ( demo_A + 1) //plain
#define demo_C 0x10 //
#define demo_D // nothing
#define demo_F 6

// CLASS DECLARATION
class demo_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_demo_H
