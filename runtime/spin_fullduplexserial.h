// spin_fullduplexserial.h - the host stand-in for the FullDuplexSerial object.
//
// An OBJ entry naming FullDuplexSerial uses this class in place of the
// translated object: the same public methods, talking to standard input and
// output through the host console (spin_console.h). While started it holds a
// cog, as the driver does on the chip, so the ids cognew gives stay the same.
#ifndef SPINXLAT_SPIN_FULLDUPLEXSERIAL_H
#define SPINXLAT_SPIN_FULLDUPLEXSERIAL_H

#include "spin.h"
#include "spin_console.h"

class FullDuplexSerial_Class {
public:
    // Stops a running start first, then takes the lowest free cog: returns
    // its id + 1, or 0 when no cog is free. Pins, mode and baud do not matter.
    int32_t start(int32_t /*rxpin*/, int32_t /*txpin*/, int32_t /*mode*/, int32_t /*baudrate*/) {
        return cog_.Start();
    }
    // Frees the cog. Reading and writing work whether started or not.
    int32_t stop() { return cog_.Stop(); }
    int32_t rxflush() { return spin_rt::ConsoleDropInput(); }
    int32_t rxcheck() { return spin_rt::ConsoleCheck(); }
    int32_t rxtime(int32_t ms) { return spin_rt::ConsoleRxTime(ms); }
    int32_t rx() { return spin_rt::ConsoleRx(); }
    int32_t tx(int32_t txbyte) { return spin_rt::ConsoleByte(txbyte); }
    int32_t str(int32_t stringptr) { return spin_rt::ConsoleStr(stringptr); }
    int32_t dec(int32_t value) { return spin_rt::ConsoleDec(value); }
    int32_t hex(int32_t value, int32_t digits) { return spin_rt::ConsoleDigits(value, digits, 4); }
    int32_t bin(int32_t value, int32_t digits) { return spin_rt::ConsoleDigits(value, digits, 1); }

private:
    spin_rt::HeldCog cog_;
};

#endif  // SPINXLAT_SPIN_FULLDUPLEXSERIAL_H
