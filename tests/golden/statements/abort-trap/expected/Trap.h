/*
 * Declares Trap_Class, whose run traps the aborts that its private check raises on negative
 * values.
 */
#ifndef SPINXLAT_OBJ_Trap_H
#define SPINXLAT_OBJ_Trap_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Trap_Class {
private:
    hub_longs<4> table;
    int32_t check(int32_t v);
public:
    int32_t run(int32_t x);
};

#endif  // SPINXLAT_OBJ_Trap_H
