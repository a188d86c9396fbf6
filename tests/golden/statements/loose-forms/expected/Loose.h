/*
 * Declares an object that holds four Part_Class objects by value, so Part.h must be included
 * first.
 */
#ifndef SPINXLAT_OBJ_Loose_H
#define SPINXLAT_OBJ_Loose_H

#include "spin.h"
#include "Part.h"

// CONSTANTS

// CLASS DECLARATION
class Loose_Class {
private:
    hub_longs<8> grid;
    hub_long InsertMode;
    Part_Class v[4];
public:
    int32_t forms(int32_t t, int32_t i);
};

#endif  // SPINXLAT_OBJ_Loose_H
