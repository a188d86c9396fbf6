/*
 * Declares Labels_Class, which maps integers to small codes and keeps no state.
 */
#ifndef SPINXLAT_OBJ_Labels_H
#define SPINXLAT_OBJ_Labels_H

#include "spin.h"

// CONSTANTS
#define Labels_LOW 10
#define Labels_HIGH 19

// CLASS DECLARATION
class Labels_Class {
private:
public:
    int32_t classify(int32_t n);
    int32_t tail(int32_t n);
};

#endif  // SPINXLAT_OBJ_Labels_H
