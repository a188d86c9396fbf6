#ifndef SPINXLAT_OBJ_notes_H
#define SPINXLAT_OBJ_notes_H

#include "spin.h"

// CONSTANTS
#define notes_LINES 3

// CLASS DECLARATION
class notes_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_notes_H
