#ifndef SPINXLAT_OBJ_Parts_H
#define SPINXLAT_OBJ_Parts_H

#include "spin.h"

// CONSTANTS
#define Parts_K 4

// CLASS DECLARATION
class Parts_Class {
private:
    hub_longs<4> arr;
public:
    long headers(long n, long a, long d);
    long traps(long n, long a);
    long labels(long v, long m);
};

#endif  // SPINXLAT_OBJ_Parts_H
