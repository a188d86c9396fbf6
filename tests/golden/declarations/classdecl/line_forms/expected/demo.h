/*
 * Declares a class whose hub variables are private and whose buffer length, 4, comes from the
 * prefixed constant demo_SIZE.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"

// CONSTANTS
#define demo_SIZE 4

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count;
    hub_word a; hub_words<4> b; hub_word c;
    hub_bytes<demo_SIZE> buf; // input
    int32_t blink(void);
    int32_t idle();
public:
    int32_t start(int32_t pin, int32_t baud);
    int32_t go(void);
};

#endif  // SPINXLAT_OBJ_demo_H
