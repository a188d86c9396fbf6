/*
 * Declares c1_Class, the link between b1_Class above it and d1_Class below.
 */
#ifndef SPINXLAT_OBJ_c1_H
#define SPINXLAT_OBJ_c1_H

#include "spin.h"
#include "d1.h"

// CONSTANTS
#define c1_K 8

// CLASS DECLARATION
class c1_Class {
private:
    d1_Class d1;
public:
    int32_t get(void);
};

#endif  // SPINXLAT_OBJ_c1_H
