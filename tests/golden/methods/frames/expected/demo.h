/*
 * Declares demo_Class; rx_pin and tx_pin must stay adjacent and in this order, because start fills
 * both with one longmove.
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
    long start(long RxPin, long TxPin);
    long frame(long a, long b);
    long indexed(long a);
    long plain(long a);
};

#endif  // SPINXLAT_OBJ_demo_H
