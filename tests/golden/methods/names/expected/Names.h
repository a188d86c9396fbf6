/*
 * Declares Names_Class, which owns one Serial_Class object that run calls into.
 */
#ifndef SPINXLAT_OBJ_Names_H
#define SPINXLAT_OBJ_Names_H

#include "spin.h"
#include "Serial.h"

// CONSTANTS

// CLASS DECLARATION
class Names_Class {
private:
    Serial_Class ser;
public:
    int32_t run(int32_t x);
    int32_t plain(int32_t x);
    int32_t glued(int32_t x);
};

#endif  // SPINXLAT_OBJ_Names_H
