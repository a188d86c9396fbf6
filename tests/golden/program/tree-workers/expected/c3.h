#ifndef SPINXLAT_OBJ_c3_H
#define SPINXLAT_OBJ_c3_H

#include "spin.h"

// CONSTANTS
#define c3_K 10

// CLASS DECLARATION
class c3_Class {
private:
public:
    int32_t get(void);
};

#endif  // SPINXLAT_OBJ_c3_H
