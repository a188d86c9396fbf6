/*
 * Declares top_Class, which holds three serial objects and an own_Class by value, so their headers
 * must be included before the class.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "spin_parallax_serial_terminal.h"
#include "spin_fullduplexserial.h"
#include "spin_fullduplexserialplus.h"
#include "own.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    Parallax_Serial_Terminal_Class pst;
    FullDuplexSerial_Class ser;
    FullDuplexSerialPlus_Class plus;
    own_Class own;
public:
    int32_t go(void);
};

#endif  // SPINXLAT_OBJ_top_H
