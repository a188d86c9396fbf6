/*
 * Declares a class that owns one gr object and three nowhere objects; its constants carry the cap_
 * prefix for includers.
 */
#ifndef SPINXLAT_OBJ_cap_H
#define SPINXLAT_OBJ_cap_H

#include "spin.h"
#include "gr.h"
#include "nowhere.h"

// CONSTANTS
#define cap_width 4
#define cap_HEIGHT ( cap_width + 1)
#define cap_depth 1
#define cap_size 2

// CLASS DECLARATION
class cap_Class {
private:
    gr_Class gr;
    nowhere_Class gone;
    nowhere_Class many[2];
    int32_t unknown(void);
public:
    int32_t go(void);
};

#endif  // SPINXLAT_OBJ_cap_H
