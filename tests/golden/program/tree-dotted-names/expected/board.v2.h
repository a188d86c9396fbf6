#ifndef SPINXLAT_OBJ_board_v2_H
#define SPINXLAT_OBJ_board_v2_H

#include "spin.h"

// CONSTANTS
#define board_v2_PINS 8

// CLASS DECLARATION
class board_v2_Class {
private:
public:
};

#endif  // SPINXLAT_OBJ_board_v2_H
