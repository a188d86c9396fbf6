#ifndef SPINXLAT_OBJ_onlylib2_H
#define SPINXLAT_OBJ_onlylib2_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class onlylib2_Class {
private:
public:
    int32_t which(void);
};

#endif  // SPINXLAT_OBJ_onlylib2_H
