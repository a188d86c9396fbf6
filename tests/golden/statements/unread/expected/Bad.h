#ifndef SPINXLAT_OBJ_Bad_H
#define SPINXLAT_OBJ_Bad_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Bad_Class {
private:
public:
    long bad(long a, long b);
};

#endif  // SPINXLAT_OBJ_Bad_H
