/*
 * Declares a class made up of private storage, with no methods.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_SIZE 16

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count;
    // With demo_SIZE at 16, grid has 32 elements.
    hub_long total , grid [ demo_SIZE * 2 ]; //grid
    hub_long tail;
    hub_long Mixed;
    hub_word a , b [ 4 ] , c;
    hub_word w;
    hub_byte buf [ demo_SIZE ]; // input
    hub_byte flag;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
