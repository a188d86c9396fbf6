/*
 * Declares a class whose buffer sizes come from constant expressions, some of them resting on
 * names supplied by serial.h.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"

// CONSTANTS
#define demo_LEN 8

// CLASS DECLARATION
class demo_Class {
private:
    hub_words<serial_SIZE> msg; hub_word half[demo_LEN % 2]; hub_words<LIM_MIN(demo_LEN, 4)> cap;
    hub_bytes<0x10> buf; hub_bytes<0x4> bits; hub_bytes<0x4> quad;
    serial_Class io;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
