/*
 * Declares d1_Class, the last step before leaf_Class on the longest path.
 */
#ifndef SPINXLAT_OBJ_d1_H
#define SPINXLAT_OBJ_d1_H

#include "spin.h"
#include "leaf.h"

// CONSTANTS
#define d1_K 11

// CLASS DECLARATION
class d1_Class {
private:
    leaf_Class leaf;
public:
    int32_t get(void);
};

#endif  // SPINXLAT_OBJ_d1_H
