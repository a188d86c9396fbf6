#ifndef SPINXLAT_OBJ_both_H
#define SPINXLAT_OBJ_both_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class both_Class {
private:
public:
    int32_t which(void);
};

#endif  // SPINXLAT_OBJ_both_H
