#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"

// CONSTANTS
#define demo_ADDR 56 // runtime names

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count;
    serial_Class sio;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
