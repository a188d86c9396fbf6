/*
 * Defines prefixed constants, some of them built from serial_BASE and serial_WIDTH, beside a class
 * holding one serial_Class.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"

// CONSTANTS
#define demo_X 1
#define demo_Y 2
#define demo_Z ( demo_X + demo_Y) // three
#define demo_P 5
#define demo_Q 6
#define demo_R 8
#define demo_FIRST 5
#define demo_STEP 2
// Expands to two separate list items, not one value.
#define demo_PAIR 'A', 'B'
#define demo_SOLO 'C'
#define demo_S serial_BASE
#define demo_T ( serial_BASE + 1)
#define demo_U ( serial_BASE + serial_WIDTH + 1)

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
