/*
 * Declares a terminal class with no state, whose two methods simply return 0.
 */
#ifndef SPINXLAT_OBJ_Parallax_Serial_Terminal_H
#define SPINXLAT_OBJ_Parallax_Serial_Terminal_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Parallax_Serial_Terminal_Class {
private:
public:
    int32_t Start(int32_t baud);
    int32_t Str(int32_t p);
};

#endif  // SPINXLAT_OBJ_Parallax_Serial_Terminal_H
