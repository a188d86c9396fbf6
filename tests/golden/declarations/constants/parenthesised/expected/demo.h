/*
 * Defines prefixed constants beside an empty class.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_W 640
#define demo_H 480
// The inner parentheses make the sums come first: 642 * 479 = 307518.
#define demo_AREA ( ( demo_W + 2 ) * ( demo_H - 1 ))
#define demo_ONE ( ( 1 ))
#define demo_TWO ( ( ( 2 ) ))

// CLASS DECLARATION
class demo_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_demo_H
