/*
 * Declares b1_Class with b1_K, the prefixed twin of the plain K in b1.cpp.
 */
#ifndef SPINXLAT_OBJ_b1_H
#define SPINXLAT_OBJ_b1_H

#include "spin.h"
#include "c1.h"
#include "leaf.h"

// CONSTANTS
#define b1_K 4

// CLASS DECLARATION
class b1_Class {
private:
    c1_Class c1;
    leaf_Class leaf;
public:
    int32_t get(void);
};

#endif  // SPINXLAT_OBJ_b1_H
