/*
 * Declares Menu_Class, whose methods pick a result by matching a value against labels; menu also
 * counts its calls through val, so its result depends on earlier ones.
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
    int32_t val(int32_t x);
public:
    int32_t menu(int32_t x, int32_t n, int32_t digits);
    int32_t overlap(int32_t x);
    int32_t distinct(int32_t x);
    int32_t loop(int32_t n);
    int32_t downward(int32_t x);
};

#endif  // SPINXLAT_OBJ_Menu_H
