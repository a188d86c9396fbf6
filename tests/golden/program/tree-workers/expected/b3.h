/*
 * Declares b3_Class; the prefix on b3_K keeps it apart from the K that a2.cpp defines.
 */
#ifndef SPINXLAT_OBJ_b3_H
#define SPINXLAT_OBJ_b3_H

#include "spin.h"
#include "c2.h"
#include "c3.h"

// CONSTANTS
#define b3_K 6

// CLASS DECLARATION
class b3_Class {
private:
    c2_Class c2;
    c3_Class c3;
public:
    int32_t get(void);
};

#endif  // SPINXLAT_OBJ_b3_H
