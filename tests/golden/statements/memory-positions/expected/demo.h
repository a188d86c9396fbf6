/*
 * Declares a class that reads and writes memory as bytes, words or longs, through a passed address
 * or over its own members.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    hub_long a , b;
    hub_word w;
public:
    long f(long p, long i);
    long g(long i);
    long views(long i);
};

#endif  // SPINXLAT_OBJ_demo_H
