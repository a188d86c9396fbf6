/*
 * Declares two methods that return values built from the rate and mode constants, which are
 * exported here with a prefix.
 */
#ifndef SPINXLAT_OBJ_Rates_H
#define SPINXLAT_OBJ_Rates_H

#include "spin.h"

// CONSTANTS
#define Rates_rate 5
#define Rates_mode ( XTAL1 + PLL16X)
// The parentheses keep 5 * 2 = 10 together when the macro is used inside a larger expression.
#define Rates_size ( Rates_rate * 2)

// CLASS DECLARATION
class Rates_Class {
private:
public:
    int32_t values(void);
    int32_t clock_(void);
};

#endif  // SPINXLAT_OBJ_Rates_H
