/*
 * Declares a terminal class whose Start and Str ignore their arguments and return 0.
 */
#ifndef SPINXLAT_OBJ_Parallax_Serial_Terminal_H
#define SPINXLAT_OBJ_Parallax_Serial_Terminal_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Parallax_Serial_Terminal_Class {
private:
public:
    long Start(long baud);
    long Str(long p);
};

#endif  // SPINXLAT_OBJ_Parallax_Serial_Terminal_H
