#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"

// CONSTANTS
#define demo_RATE 0x40200000
#define demo_NEG int32_t(0xBFC00000)
#define demo_TWICE 0x40A00000
#define demo_ALIAS demo_RATE // a float constant named alone keeps its name
#define demo_ABOVE 0x3F800000 // a float comparison gives float 1.0 or 0
#define demo_BELOW 0x0
#define demo_STEPS 25
#define demo_NEAR 3
#define demo_SCALED 0x40C80000
#define demo_COUNT ( 3 + 4)
#define demo_REMOTE ( serial_GAIN * 0x40000000) // another object's float: not evaluated
#define demo_MIXED ( demo_RATE + 1) // a float and an integer: no value

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class io;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
