/*
 * Declares a class holding single objects and object arrays by value.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "led.h"
#include "serial.h"
#include "pwm.h"

// CONSTANTS
#define demo_COUNT 2

// CLASS DECLARATION
class demo_Class {
private:
    led_Class led[4];
    serial_Class sio;
    pwm_Class pwm[demo_COUNT];
    // The + 1 leaves one element even when serial_N is 0.
    led_Class ext[serial_N + 1];
public:
};

#endif  // SPINXLAT_OBJ_demo_H
