/*
 * Declares c2_Class and c2_K, both of which b3.cpp adds up.
 */
#ifndef SPINXLAT_OBJ_c2_H
#define SPINXLAT_OBJ_c2_H

#include "spin.h"
#include "leaf.h"

// CONSTANTS
#define c2_K 9

// CLASS DECLARATION
class c2_Class {
private:
    leaf_Class leaf;
public:
    int32_t get(void);
};

#endif  // SPINXLAT_OBJ_c2_H
