/*
 * Declares Right_Class, which adds one value from each of its two child objects.
 */
#ifndef SPINXLAT_OBJ_Right_H
#define SPINXLAT_OBJ_Right_H

#include "spin.h"
#include "parts/shared.h"
#include "leaf.h"

// CONSTANTS

// CLASS DECLARATION
class Right_Class {
private:
    shared_Class s;
    leaf_Class t;
public:
    int32_t value(void);
};

#endif  // SPINXLAT_OBJ_Right_H
