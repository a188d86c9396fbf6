#ifndef SPINXLAT_OBJ_Kw_H
#define SPINXLAT_OBJ_Kw_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Kw_Class {
private:
public:
    int32_t go(int32_t a, int32_t b);
};

#endif  // SPINXLAT_OBJ_Kw_H
