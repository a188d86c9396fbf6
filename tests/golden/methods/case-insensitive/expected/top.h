/*
 * Declares top_Class for files that embed it; its constants carry the prefix top_, so including
 * several such headers does not make their plain names clash.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "child.h"
#include "missing.h"

// CONSTANTS
#define top_MaxLen 10
#define top_Other ( top_MaxLen * 2 + child_Baud)
#define top_Twice child_ModeB

// CLASS DECLARATION
class top_Class {
private:
    hub_long Count; hub_longs<top_MaxLen> Buf;
    hub_byte Flags;
    child_Class Ser;
    child_Class LEDS[2];
    missing_Class gone;
    int32_t Helper(int32_t x);
    int32_t Indexed(void);
public:
    int32_t Main(int32_t Arg);
};

#endif  // SPINXLAT_OBJ_top_H
