#ifndef SPINXLAT_OBJ_a_b_H
#define SPINXLAT_OBJ_a_b_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class a_b_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_a_b_H
