/*
 * Declares b2_Class and b2_K; a1.cpp adds both into its sum.
 */
#ifndef SPINXLAT_OBJ_b2_H
#define SPINXLAT_OBJ_b2_H

#include "spin.h"
#include "leaf.h"

// CONSTANTS
#define b2_K 5

// CLASS DECLARATION
class b2_Class {
private:
    leaf_Class leaf;
public:
    int32_t get(void);
};

#endif  // SPINXLAT_OBJ_b2_H
