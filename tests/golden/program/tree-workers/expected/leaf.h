#ifndef SPINXLAT_OBJ_leaf_H
#define SPINXLAT_OBJ_leaf_H

#include "spin.h"

// CONSTANTS
#define leaf_K 12

// CLASS DECLARATION
class leaf_Class {
private:
public:
    int32_t get(void);
};

#endif  // SPINXLAT_OBJ_leaf_H
