/*
 * Declares a class whose value passes on the 1 returned by s.one().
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
    long value(void);
};

#endif  // SPINXLAT_OBJ_left_H
