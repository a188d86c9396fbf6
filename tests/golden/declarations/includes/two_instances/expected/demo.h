/*
 * Declares a class holding five objects by value; motor_Class and Motor_Class are distinct types
 * because C++ names are case-sensitive.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "motor.h"
#include "serial.h"
#include "Motor.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    motor_Class left;
    motor_Class right;
    serial_Class sio;
    motor_Class spare;
    Motor_Class Motor;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
