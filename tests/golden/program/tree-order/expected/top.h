/*
 * Declares top_Class, whose go sums left and right, 1 + 3 = 4; again is not read.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "parts/left.h"
#include "Right.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    left_Class left;
    Right_Class right;
    left_Class again;
public:
    int32_t go(void);
};

#endif  // SPINXLAT_OBJ_top_H
