/*
 * Defines prefixed numeric and character constants beside an empty class.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_MASK 0xa5
#define demo_QUAD 0xe4
#define demo_NONE 0x0
#define demo_LETTER 'A'
// Expands to two comma-separated items, so it fits a list rather than a single value.
#define demo_PAIR 'A', 'B'
#define demo_QUOTE '\''
#define demo_BITS ( 0x1 | 0x01)
#define demo_ZERO 0x0 // nothing set

// CLASS DECLARATION
class demo_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_demo_H
