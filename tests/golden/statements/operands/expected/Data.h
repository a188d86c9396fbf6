/*
 * Declares an object with a hub buffer, a counter and a pin object; Data_SIZE carries the class
 * name to avoid clashes between headers.
 */
#ifndef SPINXLAT_OBJ_Data_H
#define SPINXLAT_OBJ_Data_H

#include "spin.h"
#include "pin.h"

// CONSTANTS
#define Data_SIZE 4

// CLASS DECLARATION
class Data_Class {
private:
    hub_longs<Data_SIZE> buf;
    hub_long count;
    pin_Class led;
    int32_t Start(void);
public:
    int32_t main(void);
};

#endif  // SPINXLAT_OBJ_Data_H
