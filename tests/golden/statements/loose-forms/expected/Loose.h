#ifndef SPINXLAT_OBJ_Loose_H
#define SPINXLAT_OBJ_Loose_H

#include "spin.h"
#include "Part.h"

// CONSTANTS

// CLASS DECLARATION
class Loose_Class {
private:
    hub_long grid [ 8 ];
    hub_long InsertMode;
    Part_Class v[4];
public:
    long forms(long t, long i);
};

#endif  // SPINXLAT_OBJ_Loose_H
