#ifndef SPINXLAT_OBJ_Expr_H
#define SPINXLAT_OBJ_Expr_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Expr_Class {
private:
    hub_long cog , single , v , width , calls;
    hub_bytes<4> buf;
    long f(long q);
public:
    long grouping(long a, long b, long c, long x);
    long truth(long a, long b, long c, long x);
    long both(long a, long x);
    long writeback(long a, long x, long y, long p, long i);
    long assignments(long a, long b, long x, long y, long col);
    long division(long a, long b, long n, long x);
};

#endif  // SPINXLAT_OBJ_Expr_H
