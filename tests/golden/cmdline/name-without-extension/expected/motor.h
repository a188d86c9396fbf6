#ifndef SPINXLAT_OBJ_motor_H
#define SPINXLAT_OBJ_motor_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class motor_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_motor_H
