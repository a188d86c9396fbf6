#ifndef SPINXLAT_OBJ_splices_H
#define SPINXLAT_OBJ_splices_H

#include "spin.h"

// CONSTANTS
#define splices_A 1 // con \.
#define splices_B 2 // blanks after \.
#define splices_C 3 // trigraph ??/.

// CLASS DECLARATION
class splices_Class {
private:
    hub_long v; // var \.
    hub_long w;
public:
    int32_t start(void);
};

#endif  // SPINXLAT_OBJ_splices_H
