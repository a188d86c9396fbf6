/*
 * Declares top_Class, whose serial members use two classes from one header; a member's type
 * decides which dec it runs.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "spin_fullduplexserial.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    FullDuplexSerial_Class first;
    FullDuplexSerial_DecNegx_Class fixed;
    FullDuplexSerial_DecNegx_Class many[2];
    FullDuplexSerial_Class gone;
public:
    int32_t main(void);
};

#endif  // SPINXLAT_OBJ_top_H
