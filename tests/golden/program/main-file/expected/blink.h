/*
 * Declares blink_Class; count stays in the object, so Start returns a running total across calls.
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
    long helper(void);
public:
    long Start(long pin, long times);
    long other(void);
};

#endif  // SPINXLAT_OBJ_blink_H
