/*
 * Declares side_Class, which offsets the count of its own shared_Class by 40.
 */
#ifndef SPINXLAT_OBJ_side_H
#define SPINXLAT_OBJ_side_H

#include "spin.h"
#include "parts/shared.h"

// CONSTANTS

// CLASS DECLARATION
class side_Class {
private:
    shared_Class s;
public:
    int32_t value(void);
};

#endif  // SPINXLAT_OBJ_side_H
