#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_SIZE 16

// CLASS DECLARATION
class demo_Class {
private:
    long count;
    byte buf [ demo_SIZE ]; // input
    word a , b [ 4 ] , c;
    long total , grid [ demo_SIZE * 2 ]; //grid
    byte flag;
    long tail;
    long Mixed;
    word w;
public:
};

#endif  // SPINXLAT_OBJ_demo_H
