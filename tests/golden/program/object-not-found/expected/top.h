/*
 * Declares top_Class with two member objects; the folder sub is left out of none_Class.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "nowhere.h"
#include "sub/none.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    nowhere_Class a;
    none_Class b;
public:
    int32_t go(void);
};

#endif  // SPINXLAT_OBJ_top_H
