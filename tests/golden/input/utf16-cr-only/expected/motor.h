/*
 * Defines motor_X and motor_Y, the latter working out to 2, beside an empty class.
 */
#ifndef SPINXLAT_OBJ_motor_H
#define SPINXLAT_OBJ_motor_H

#include "spin.h"

// CONSTANTS
#define motor_X 1
#define motor_Y ( motor_X + 1)

// CLASS DECLARATION
class motor_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_motor_H
