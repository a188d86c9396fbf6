/*
 * Defines negative and derived constants beside an empty class.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_NEG ( - 1)
#define demo_LOW ( - 0x10)
// 5 - ( - 1) gives 6.
#define demo_DIFF ( 5 - demo_NEG)
#define demo_BACK ( - demo_NEG)

// CLASS DECLARATION
class demo_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_demo_H
