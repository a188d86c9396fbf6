#ifndef SPINXLAT_OBJ_Bad_H
#define SPINXLAT_OBJ_Bad_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Bad_Class {
private:
public:
    int32_t bad(int32_t a, int32_t b);
};

#endif  // SPINXLAT_OBJ_Bad_H
