/*
 * Declares top_Class, which combines the results of three member objects into one number.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "both.h"
#include "onlylib2.h"
#include "Mixed.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    both_Class near;
    onlylib2_Class far;
    Mixed_Class cased;
public:
    int32_t go(void);
};

#endif  // SPINXLAT_OBJ_top_H
