/*
 * Declares an object with one byte of state, its constant prefixed to avoid the C macro EOF.
 */
#ifndef SPINXLAT_OBJ_Files_H
#define SPINXLAT_OBJ_Files_H

#include "spin.h"

// CONSTANTS
#define Files_EOF 300

// CLASS DECLARATION
class Files_Class {
private:
    hub_byte NULL_;
public:
    long store(long v);
    long step(long stdout_);
    long marker(void);
};

#endif  // SPINXLAT_OBJ_Files_H
