/*
 * Declares a class that tests the chip version and returns it.
 */
#ifndef SPINXLAT_OBJ_Chip_H
#define SPINXLAT_OBJ_Chip_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Chip_Class {
private:
public:
    long check(void);
    long version(void);
};

#endif  // SPINXLAT_OBJ_Chip_H
