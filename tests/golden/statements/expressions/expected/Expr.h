/*
 * Declares an object whose methods each exercise one group of integer expressions, some of them
 * changing the hub variables kept between calls.
 */
#ifndef SPINXLAT_OBJ_Expr_H
#define SPINXLAT_OBJ_Expr_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Expr_Class {
private:
    hub_long cog , single , v , width , calls;
    hub_bytes<4> buf;
    // Returns q unchanged and adds one to calls, so evaluations can be counted.
    int32_t f(int32_t q);
public:
    int32_t grouping(int32_t a, int32_t b, int32_t c, int32_t x);
    int32_t truth(int32_t a, int32_t b, int32_t c, int32_t x);
    int32_t both(int32_t a, int32_t x);
    int32_t writeback(int32_t a, int32_t x, int32_t y, int32_t p, int32_t i);
    int32_t assignments(int32_t a, int32_t b, int32_t x, int32_t y, int32_t col);
    int32_t division(int32_t a, int32_t b, int32_t n, int32_t x);
};

#endif  // SPINXLAT_OBJ_Expr_H
