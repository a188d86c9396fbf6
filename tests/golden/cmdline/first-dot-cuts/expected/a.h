#ifndef SPINXLAT_OBJ_a_H
#define SPINXLAT_OBJ_a_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class a_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_a_H
