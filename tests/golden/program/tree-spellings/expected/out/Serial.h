#ifndef SPINXLAT_OBJ_Serial_H
#define SPINXLAT_OBJ_Serial_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Serial_Class {
private:
public:
    int32_t get(void);
};

#endif  // SPINXLAT_OBJ_Serial_H
