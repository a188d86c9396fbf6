/*
 * Declares Timer_Class, whose methods multiply their argument by 11 and by 2.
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
    long scaled(long n);
    long twice(long n);
};

#endif  // SPINXLAT_OBJ_Timer_H
