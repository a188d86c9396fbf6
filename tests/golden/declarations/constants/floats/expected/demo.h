/*
 * Publishes float and rounding constants under a demo_ prefix, with float values stored as integer
 * bit patterns.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"

// CONSTANTS
#define demo_HALF 0x3FC00000
// Pattern of 3.0. Used in integer arithmetic it counts as 1077936128, not 3.
#define demo_MIX 0x40400000
#define demo_SEP 0x447A1000
#define demo_F3 0x40400000
#define demo_FN int32_t(0xC0E00000)
#define demo_T1 (-2)
#define demo_T2 2
#define demo_R1 3
#define demo_R2 (-2)
#define demo_R3 (-2)
#define demo_R4 5
#define demo_SCALE 1501
#define demo_FP 0x3FC00000
#define demo_UNK float(serial_N)
#define demo_BAD trunc(3)

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
