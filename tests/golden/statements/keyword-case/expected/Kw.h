#ifndef SPINXLAT_OBJ_Kw_H
#define SPINXLAT_OBJ_Kw_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Kw_Class {
private:
public:
    long go(long a, long b);
};

#endif  // SPINXLAT_OBJ_Kw_H
