/*
 * Defines integer constants as literal values beside an empty class.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_IDLE 0
#define demo_RUN 1
#define demo_STOP 2
#define demo_A 10
#define demo_B 12
#define demo_C 99
#define demo_D 13 // a step and a definition
#define demo_E 14
#define demo_F 15
#define demo_G 100
// The parentheses keep the minus sign with the 1 when the name is used in a larger expression.
#define demo_NEG (-1)
#define demo_ZERO 0
#define demo_H 1
#define demo_I 4
#define demo_J 0
#define demo_K 1
#define demo_L 5
#define demo_Z 0

// CLASS DECLARATION
class demo_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_demo_H
