/*
 * Declares hello_Class, which owns the terminal object its main writes to.
 */
#ifndef SPINXLAT_OBJ_hello_H
#define SPINXLAT_OBJ_hello_H

#include "spin.h"
#include "spin_parallax_serial_terminal.h"

// CONSTANTS

// CLASS DECLARATION
class hello_Class {
private:
    Parallax_Serial_Terminal_Class term;
public:
    int32_t main(void);
};

#endif  // SPINXLAT_OBJ_hello_H
