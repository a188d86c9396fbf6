/*
 * Declares Chip_Class; check aborts unless chipver() is 1, while version returns that number.
 */
#ifndef SPINXLAT_OBJ_Chip_H
#define SPINXLAT_OBJ_Chip_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Chip_Class {
private:
public:
    int32_t check(void);
    int32_t version(void);
};

#endif  // SPINXLAT_OBJ_Chip_H
