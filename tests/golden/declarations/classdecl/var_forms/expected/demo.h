#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_SIZE 16

// CLASS DECLARATION
class demo_Class {
private:
    long count;
    long total , grid [ demo_SIZE * 2 ]; //grid
    long tail;
    long Mixed;
    word a , b [ 4 ] , c;
    word w;
    byte buf [ demo_SIZE ]; // input
    byte flag;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
