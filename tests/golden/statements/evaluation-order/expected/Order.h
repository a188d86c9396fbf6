#ifndef SPINXLAT_OBJ_Order_H
#define SPINXLAT_OBJ_Order_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Order_Class {
private:
    hub_long g; hub_longs<4> arr;
    long f(long a, long b);
    long h(long a);
public:
    long hazards(long x, long i);
    long kept(long x, long i);
};

#endif  // SPINXLAT_OBJ_Order_H
