/*
 * Declares Pins_Class with the stacks its cogs run on; they are members, so the object must
 * outlive those cogs.
 */
#ifndef SPINXLAT_OBJ_Pins_H
#define SPINXLAT_OBJ_Pins_H

#include "spin.h"

// CONSTANTS
#define Pins__clkmode ( XTAL1 + PLL16X)
#define Pins_LED 16

// CLASS DECLARATION
class Pins_Class {
private:
    hub_longs<32> stack;
    hub_longs<32> stack2;
    int32_t blink(int32_t pin, int32_t n);
public:
    int32_t start(void);
};

#endif  // SPINXLAT_OBJ_Pins_H
