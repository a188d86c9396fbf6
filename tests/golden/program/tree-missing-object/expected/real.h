/*
 * Class declaration for includers; real.cpp repeats it rather than including it, so keep both
 * alike.
 */
#ifndef SPINXLAT_OBJ_real_H
#define SPINXLAT_OBJ_real_H

#include "spin.h"
#include "phantom.h"

// CONSTANTS

// CLASS DECLARATION
class real_Class {
private:
    phantom_Class g;
public:
    int32_t x(void);
};

#endif  // SPINXLAT_OBJ_real_H
