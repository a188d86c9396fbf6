/*
 * Defines prefixed numeric constants beside an empty class.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_BIG 1000000
#define demo_HEX 0x7FFFFFFF
#define demo_HALF 0x3FC00000
#define demo_MIX 0x41240000
// 1000 + 255 = 1255, mixing a decimal and a hexadecimal operand.
#define demo_SUM ( 1000 + 0xFF)
#define demo__private 3
#define demo_USE ( demo__private * 2)

// CLASS DECLARATION
class demo_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_demo_H
