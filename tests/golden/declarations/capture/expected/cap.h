#ifndef SPINXLAT_OBJ_cap_H
#define SPINXLAT_OBJ_cap_H

#include "spin.h"
#include "gr.h"

// CONSTANTS
#define cap_width 4
#define cap_HEIGHT ( cap_width + 1)

// CLASS DECLARATION
class cap_Class {
private:
    gr_Class gr;
public:
    long go(void);
};

#endif  // SPINXLAT_OBJ_cap_H
