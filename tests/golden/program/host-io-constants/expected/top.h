/*
 * Declares top_Class and repeats the five replaced terminal constants, so a file including this
 * header sees the same values as the class's own code. The replacements must stay below the
 * terminal header, which would otherwise meet them first, and above top_LINE's uses, where they
 * make 201.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "spin_parallax_serial_terminal.h"
#undef Parallax_Serial_Terminal_BUFFER_LENGTH
#define Parallax_Serial_Terminal_BUFFER_LENGTH 256
#undef Parallax_Serial_Terminal_BUFFER_MASK
#define Parallax_Serial_Terminal_BUFFER_MASK 255
#undef Parallax_Serial_Terminal_MAXSTR_LENGTH
#define Parallax_Serial_Terminal_MAXSTR_LENGTH 200
#undef Parallax_Serial_Terminal_FIRST
#define Parallax_Serial_Terminal_FIRST 20
#undef Parallax_Serial_Terminal_SECOND
#define Parallax_Serial_Terminal_SECOND 21
#include "spin_fullduplexserialplus.h"

// CONSTANTS
#define top_LINE ( Parallax_Serial_Terminal_MAXSTR_LENGTH + 1)

// CLASS DECLARATION
class top_Class {
private:
    hub_bytes<top_LINE> line;
    Parallax_Serial_Terminal_Class pst;
    FullDuplexSerialPlus_Class ser;
public:
    int32_t main(void);
};

#endif  // SPINXLAT_OBJ_top_H
