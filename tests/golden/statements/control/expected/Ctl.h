/*
 * Declares Ctl_Class; run does not reset total, so it accumulates across calls.
 */
#ifndef SPINXLAT_OBJ_Ctl_H
#define SPINXLAT_OBJ_Ctl_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Ctl_Class {
private:
    hub_long total;
    int32_t check(int32_t v);
public:
    int32_t run(int32_t n);
};

#endif  // SPINXLAT_OBJ_Ctl_H
