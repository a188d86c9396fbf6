#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_SIZE 16

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count;
    hub_long total; hub_longs<demo_SIZE * 2> grid; //grid
    hub_long tail;
    hub_long Mixed;
    hub_long mark[0]; // a place, no room
    hub_word a; hub_words<4> b; hub_word c;
    hub_word w;
    hub_bytes<demo_SIZE> buf; // input
    hub_byte flag;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
