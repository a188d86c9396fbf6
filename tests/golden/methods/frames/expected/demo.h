/*
 * Declares demo_Class, which pairs two pin longs with a serial object; start depends on the pins
 * being neighbours in memory.
 */
#ifndef SPINXLAT_OBJ_demo_H
#define SPINXLAT_OBJ_demo_H

#include "spin.h"
#include "serial.h"

// CONSTANTS
#define demo_N 2

// CLASS DECLARATION
class demo_Class {
private:
    hub_long rx_pin , tx_pin;
    serial_Class sio;
public:
    int32_t start(int32_t RxPin, int32_t TxPin);
    int32_t frame(int32_t a, int32_t b);
    int32_t viewed(void);
    int32_t indexed(int32_t a);
    int32_t plain(int32_t a);
};

#endif  // SPINXLAT_OBJ_demo_H
