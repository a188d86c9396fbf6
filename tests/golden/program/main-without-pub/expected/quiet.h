/*
 * Declares quiet_Class, which offers its users no public method.
 */
#ifndef SPINXLAT_OBJ_quiet_H
#define SPINXLAT_OBJ_quiet_H

#include "spin.h"

// CONSTANTS
#define quiet_X 1

// CLASS DECLARATION
class quiet_Class {
private:
    int32_t hidden(void);
public:
};

#endif  // SPINXLAT_OBJ_quiet_H
