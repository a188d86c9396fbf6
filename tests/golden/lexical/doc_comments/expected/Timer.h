/*
 * Declares two methods that multiply their argument, scaled by the tick constant 11 and twice by
 * 2.
 */
#ifndef SPINXLAT_OBJ_Timer_H
#define SPINXLAT_OBJ_Timer_H

#include "spin.h"

// CONSTANTS
#define Timer_TICKS ( 10 + 1)

// CLASS DECLARATION
class Timer_Class {
private:
public:
    int32_t scaled(int32_t n);
    int32_t twice(int32_t n);
};

#endif  // SPINXLAT_OBJ_Timer_H
