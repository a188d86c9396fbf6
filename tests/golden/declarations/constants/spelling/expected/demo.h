/*
 * Declares a class with two private byte buffers sized from demo_Max, 10 and 11 elements long.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_Max 10
#define demo_LIMIT ( demo_Max + demo_Max)
#define demo_COMBO ( demo_Max + Other)

// CLASS DECLARATION
class demo_Class {
private:
    hub_bytes<demo_Max> buf; hub_bytes<demo_Max + 1> tmp;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
