/*
 * Declares Names_Class, which holds a Serial_Class object by value, so Serial.h must come first.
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
    long run(long x);
    long plain(long x);
    long glued(long x);
};

#endif  // SPINXLAT_OBJ_Names_H
