/*
 * Declares a2_Class for top.cpp, which takes both get() and a2_K from here.
 */
#ifndef SPINXLAT_OBJ_a2_H
#define SPINXLAT_OBJ_a2_H

#include "spin.h"
#include "b3.h"
#include "b4.h"
#include "leaf.h"

// CONSTANTS
#define a2_K 3

// CLASS DECLARATION
class a2_Class {
private:
    b3_Class b3;
    b4_Class b4;
    leaf_Class leaf;
public:
    int32_t get(void);
};

#endif  // SPINXLAT_OBJ_a2_H
