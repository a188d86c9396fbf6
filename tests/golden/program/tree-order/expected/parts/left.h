/*
 * Declares left_Class, a thin wrapper whose value comes from its shared_Class child.
 */
#ifndef SPINXLAT_OBJ_left_H
#define SPINXLAT_OBJ_left_H

#include "spin.h"
#include "shared.h"

// CONSTANTS

// CLASS DECLARATION
class left_Class {
private:
    shared_Class s;
public:
    int32_t value(void);
};

#endif  // SPINXLAT_OBJ_left_H
