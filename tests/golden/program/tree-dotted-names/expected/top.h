/*
 * Declares an object built from six child objects held by value, so each child's class must be
 * complete, through the headers included here, before this one compiles.
 */
#ifndef SPINXLAT_OBJ_top_H
#define SPINXLAT_OBJ_top_H

#include "spin.h"
#include "I2C driver v1.4od.h"
#include "I2C driver v1.h"
#include "board.v2.h"
#include "notes.h"
#include "driver v9.9.h"
#include "lib.v2.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    I2C_driver_v1_4od_Class i2c;
    I2C_driver_v1_Class old;
    board_v2_Class cfg;
    notes_Class txt;
    driver_v9_9_Class gone;
    lib_v2_Class more;
public:
    int32_t go(void);
};

#endif  // SPINXLAT_OBJ_top_H
