/*
 * Defines four consecutive constants, 1 to 4, beside an empty class.
 */
#ifndef SPINXLAT_OBJ_motor_H
#define SPINXLAT_OBJ_motor_H

#include "spin.h"

// CONSTANTS
#define motor_A 1
#define motor_B 2
#define motor_C 3
#define motor_D 4

// CLASS DECLARATION
class motor_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_motor_H
