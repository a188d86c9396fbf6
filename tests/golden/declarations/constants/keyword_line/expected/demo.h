/*
 * Defines prefixed constants beside an empty class; demo_C expands through demo_A to 1.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_B 2
#define demo_A 1
#define demo_C demo_A
#define demo_Con 7

// CLASS DECLARATION
class demo_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_demo_H
