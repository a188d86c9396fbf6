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
    long start(long /*rxpin*/, long /*txpin*/, long /*mode*/, long /*baudrate*/) {
        return cog_.Start();
    }
    // Frees the cog. Reading and writing work whether started or not.
    long stop() { return cog_.Stop(); }
    long rxflush() { return spin_rt::ConsoleDropInput(); }
    long rxcheck() { return spin_rt::ConsoleCheck(); }
    long rxtime(long ms) { return spin_rt::ConsoleRxTime(ms); }
    long rx() { return spin_rt::ConsoleRx(); }
    long tx(long txbyte) { return spin_rt::ConsoleByte(txbyte); }
    long str(long stringptr) { return spin_rt::ConsoleStr(stringptr); }
    long dec(long value) { return spin_rt::ConsoleDec(value); }
    long hex(long value, long digits) { return spin_rt::ConsoleDigits(value, digits, 4); }
    long bin(long value, long digits) { return spin_rt::ConsoleDigits(value, digits, 1); }

private:
    spin_rt::HeldCog cog_;
};

#endif  // SPINXLAT_SPIN_FULLDUPLEXSERIAL_H
