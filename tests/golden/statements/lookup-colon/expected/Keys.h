/*
 * Declares an object without data members whose methods each turn one integer into another.
 */
#ifndef SPINXLAT_OBJ_Keys_H
#define SPINXLAT_OBJ_Keys_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Keys_Class {
private:
public:
    int32_t key(int32_t k);
    int32_t digit(int32_t c);
    int32_t place(int32_t c);
    int32_t index_(int32_t k);
};

#endif  // SPINXLAT_OBJ_Keys_H
