#ifndef SPINXLAT_OBJ__2_axis_H
#define SPINXLAT_OBJ__2_axis_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class _2_axis_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ__2_axis_H
