#ifndef SPINXLAT_OBJ_Mixed_H
#define SPINXLAT_OBJ_Mixed_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Mixed_Class {
private:
public:
    int32_t which(void);
};

#endif  // SPINXLAT_OBJ_Mixed_H
