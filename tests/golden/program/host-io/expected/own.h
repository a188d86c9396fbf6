#ifndef SPINXLAT_OBJ_own_H
#define SPINXLAT_OBJ_own_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class own_Class {
private:
public:
    int32_t run(void);
};

#endif  // SPINXLAT_OBJ_own_H
