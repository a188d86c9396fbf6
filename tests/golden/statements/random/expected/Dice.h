/*
 * Declares an object that draws random numbers from seeds kept in hub variables.
 */
#ifndef SPINXLAT_OBJ_Dice_H
#define SPINXLAT_OBJ_Dice_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Dice_Class {
private:
    hub_long seed; hub_longs<4> pool;
    hub_byte small;
public:
    int32_t roll(void);
};

#endif  // SPINXLAT_OBJ_Dice_H
