/*
 * Declares an object with two private helpers and two public methods, backed by one hub long and a
 * four-long array.
 */
#ifndef SPINXLAT_OBJ_Order_H
#define SPINXLAT_OBJ_Order_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Order_Class {
private:
    hub_long g; hub_longs<4> arr;
    int32_t f(int32_t a, int32_t b);
    int32_t h(int32_t a);
public:
    int32_t hazards(int32_t x, int32_t i);
    int32_t kept(int32_t x, int32_t i);
};

#endif  // SPINXLAT_OBJ_Order_H
