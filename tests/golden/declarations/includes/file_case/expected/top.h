/*
 * Declares a class holding five objects by value, two of them separate FullDuplexSerial_Class
 * instances, and takes top_BAUD from FullDuplexSerial_BAUD.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "FullDuplexSerial.h"
#include "Pins.h"
#include "missing.h"
#include "lib/Motor.h"

// CONSTANTS
#define top_BAUD FullDuplexSerial_BAUD

// CLASS DECLARATION
class top_Class {
private:
    FullDuplexSerial_Class ser;
    Pins_Class pins;
    missing_Class gone;
    Motor_Class mot;
    FullDuplexSerial_Class two;
public:
};

#endif  // SPINXLAT_OBJ_top_H
