/*
 * Declares a class of value-matching methods; menu alone goes through val, which counts its calls
 * in calls.
 */
#ifndef SPINXLAT_OBJ_Menu_H
#define SPINXLAT_OBJ_Menu_H

#include "spin.h"
#include "serial.h"

// CONSTANTS
#define Menu_K 4

// CLASS DECLARATION
class Menu_Class {
private:
    hub_long calls;
    serial_Class ser;
    long val(long x);
public:
    long menu(long x, long n, long digits);
    long overlap(long x);
    long distinct(long x);
    long loop(long n);
    long downward(long x);
};

#endif  // SPINXLAT_OBJ_Menu_H
