#ifndef SPINXLAT_OBJ_leaf_H
#define SPINXLAT_OBJ_leaf_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class leaf_Class {
private:
public:
    int32_t two(void);
};

#endif  // SPINXLAT_OBJ_leaf_H
