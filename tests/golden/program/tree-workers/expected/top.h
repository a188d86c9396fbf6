/*
 * Declares top_Class, the root whose get sums the a1 and a2 branches.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "a1.h"
#include "a2.h"

// CONSTANTS
#define top_K 1

// CLASS DECLARATION
class top_Class {
private:
    a1_Class a1;
    a2_Class a2;
public:
    int32_t get(void);
};

#endif  // SPINXLAT_OBJ_top_H
