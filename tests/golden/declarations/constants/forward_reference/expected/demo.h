/*
 * Defines constants where demo_TOTAL names two macros defined after it; expansion happens at use,
 * giving 4 * 8 = 32.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_TOTAL ( demo_COUNT * demo_SIZE)
#define demo_COUNT 4
#define demo_SIZE 8

// CLASS DECLARATION
class demo_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_demo_H
