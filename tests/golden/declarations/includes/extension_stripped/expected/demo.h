/*
 * Declares a class that holds four objects by value, so the headers defining their classes must
 * come first.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"
#include "lib/motor.h"
#include "board.v2.h"
#include "v1.2/pins.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class sio;
    motor_Class drv;
    board_v2_Class cfg;
    pins_Class old;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
