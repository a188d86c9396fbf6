/*
 * Declares top_Class, which holds four Direct_Class objects, two of them in an array.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "Direct.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    Direct_Class ping;
    Direct_Class serial;
    Direct_Class arr[2];
public:
    int32_t go(void);
};

#endif  // SPINXLAT_OBJ_top_H
