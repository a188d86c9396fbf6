#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "Serial.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    Serial_Class sio;
public:
};

#endif  // SPINXLAT_OBJ_top_H
