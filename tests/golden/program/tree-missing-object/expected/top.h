/*
 * Declares top_Class, whose go method gets its answer from the real_Class child.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "ghost.h"
#include "real.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    ghost_Class a;
    real_Class b;
public:
    int32_t go(void);
};

#endif  // SPINXLAT_OBJ_top_H
