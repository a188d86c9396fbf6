/*
 * Declares a class whose run works through loops and branches, adding to total.
 */
#ifndef SPINXLAT_OBJ_Ctl_H
#define SPINXLAT_OBJ_Ctl_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Ctl_Class {
private:
    hub_long total;
    long check(long v);
public:
    long run(long n);
};

#endif  // SPINXLAT_OBJ_Ctl_H
