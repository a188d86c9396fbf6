/*
 * Declares blink_Class, whose count member carries over from one Start call to the next.
 */
#ifndef SPINXLAT_OBJ_blink_H
#define SPINXLAT_OBJ_blink_H

#include "spin.h"

// CONSTANTS
#define blink_PIN 16

// CLASS DECLARATION
class blink_Class {
private:
    hub_long count;
    int32_t helper(void);
public:
    int32_t Start(int32_t pin, int32_t times);
    int32_t other(void);
};

#endif  // SPINXLAT_OBJ_blink_H
