/*
 * Declares methods without state that convert between characters and list positions or digit
 * values.
 */
#ifndef SPINXLAT_OBJ_Keys_H
#define SPINXLAT_OBJ_Keys_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Keys_Class {
private:
public:
    long key(long k);
    long digit(long c);
    long place(long c);
    long index_(long k);
};

#endif  // SPINXLAT_OBJ_Keys_H
