#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_SIZE 4

// CLASS DECLARATION
class demo_Class {
private:
    long count;
    byte buf [ demo_SIZE ]; // input
    word a , b [ 4 ] , c;
    long blink(void);
    long idle();
public:
    long start(long pin, long baud);
    long go(void);
};

#endif  // SPINXLAT_OBJ_demo_H
