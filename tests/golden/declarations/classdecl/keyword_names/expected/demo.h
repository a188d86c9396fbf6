/*
 * Declares a class of hub variables and one serial object; register_ takes its length from
 * demo_char, so it has one element.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"

// CONSTANTS
#define demo_char 1
#define demo_new ( demo_char + 1)
#define demo_union 0
#define demo_BYTE 1

// CLASS DECLARATION
class demo_Class {
private:
    hub_long int_; hub_longs<demo_char> register_;
    hub_word default_;
    hub_byte class_;
    serial_Class delete_;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
