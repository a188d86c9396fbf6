/*
 * Declares a class whose one public method returns an int32_t.
 */
#ifndef SPINXLAT_OBJ_blink_H
#define SPINXLAT_OBJ_blink_H

#include "spin.h"

// CONSTANTS
#define blink_PIN 16

// CLASS DECLARATION
class blink_Class {
private:
public:
    int32_t start(void);
};

#endif  // SPINXLAT_OBJ_blink_H
