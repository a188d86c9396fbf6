/*
 * Declares shared_Class, a counter with its own n in each instance.
 */
#ifndef SPINXLAT_OBJ_shared_H
#define SPINXLAT_OBJ_shared_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class shared_Class {
private:
    hub_long n;
public:
    int32_t bump(void);
};

#endif  // SPINXLAT_OBJ_shared_H
