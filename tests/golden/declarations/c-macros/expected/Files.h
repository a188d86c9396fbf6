/*
 * Declares a class around one hub byte; the Files_ prefix keeps its constant off the EOF macro.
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
    int32_t store(int32_t v);
    int32_t step(int32_t stdout_);
    int32_t marker(void);
};

#endif  // SPINXLAT_OBJ_Files_H
