/*
 * Declares Values_Class; Values_SIZE sets the length of table and must match SIZE in Values.cpp,
 * or the layouts differ.
 */
#ifndef SPINXLAT_OBJ_Values_H
#define SPINXLAT_OBJ_Values_H

#include "spin.h"
#include "serial.h"

// CONSTANTS
#define Values_RATE 0x40200000
#define Values_SIZE 4

// CLASS DECLARATION
class Values_Class {
private:
    hub_long speed; hub_longs<Values_SIZE> table;
    serial_Class io;
public:
    int32_t go(int32_t n);
};

#endif  // SPINXLAT_OBJ_Values_H
