/*
 * Declares motor_Class and publishes its limit as motor_MAX.
 */
#ifndef SPINXLAT_OBJ_motor_H
#define SPINXLAT_OBJ_motor_H

#include "spin.h"

// CONSTANTS
#define motor_MAX 3

// CLASS DECLARATION
class motor_Class {
private:
public:
    int32_t go(void);
};

#endif  // SPINXLAT_OBJ_motor_H
