/*
 * Declares a1_Class and exports its constant as a1_K, which must equal K in a1.cpp.
 */
#ifndef SPINXLAT_OBJ_a1_H
#define SPINXLAT_OBJ_a1_H

#include "spin.h"
#include "b1.h"
#include "b2.h"
#include "leaf.h"

// CONSTANTS
#define a1_K 2

// CLASS DECLARATION
class a1_Class {
private:
    b1_Class b1;
    b2_Class b2;
    leaf_Class leaf;
public:
    int32_t get(void);
};

#endif  // SPINXLAT_OBJ_a1_H
