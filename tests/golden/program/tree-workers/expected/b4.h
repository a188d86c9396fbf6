/*
 * Declares b4_Class, whose get depends only on its constant and leaf_Class.
 */
#ifndef SPINXLAT_OBJ_b4_H
#define SPINXLAT_OBJ_b4_H

#include "spin.h"
#include "leaf.h"

// CONSTANTS
#define b4_K 7

// CLASS DECLARATION
class b4_Class {
private:
    leaf_Class leaf;
public:
    int32_t get(void);
};

#endif  // SPINXLAT_OBJ_b4_H
