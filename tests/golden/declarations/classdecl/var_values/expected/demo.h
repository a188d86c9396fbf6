/*
 * Declares a class of private arrays and one serial_Class, with several lengths worked out from
 * constants at compile time.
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
    hub_word msg [ serial_SIZE ] , half [ demo_LEN % 2 ] , cap [ LIM_MIN(demo_LEN, 4) ];
    hub_byte buf [ 0x10 ] , bits [ 0x4 ] , quad [ 0x4 ];
    serial_Class io;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
