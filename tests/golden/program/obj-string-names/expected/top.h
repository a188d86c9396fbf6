/*
 * Declares top_Class; blanks and hyphens in the included file names become underscores in class
 * names.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "Text Out.h"
#include "two-wire.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    Text_Out_Class term;
    two_wire_Class bus;
    Text_Out_Class pair[2];
public:
    int32_t go(void);
};

#endif  // SPINXLAT_OBJ_top_H
