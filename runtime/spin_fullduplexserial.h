// spin_fullduplexserial.h - the host stand-in for the FullDuplexSerial object.
//
// An OBJ entry naming FullDuplexSerial uses this class in place of the
// translated object: the same public methods, talking to standard input and
// output through the host console (spin_console.h). While started it holds a
// cog, as the driver does on the chip, so the ids cognew gives stay the same.
//
// The published driver prints dec(NEGX) in two ways. Its first release
// negates a negative value in place and then walks the digits; NEGX stays
// negative, so no digit passes and it prints "-0". Release 1.2 sets NEGX
// aside before it negates and prints "-2147483648". FullDuplexSerial_Class
// prints as the first release does; FullDuplexSerial_DecNegx_Class as 1.2
// does. The translator takes the second when the FullDuplexSerial source that
// the OBJ entry names has the 1.2 form of dec.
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
    long dec(long value) {
        if (spin_rt::U32(value) == 0x80000000u) return spin_rt::ConsoleWrite("-0", 2);
        return spin_rt::ConsoleDec(value);
    }
    long hex(long value, long digits) { return spin_rt::ConsoleDigits(value, digits, 4); }
    long bin(long value, long digits) { return spin_rt::ConsoleDigits(value, digits, 1); }

private:
    spin_rt::HeldCog cog_;
};

// FullDuplexSerial 1.2 and later: dec(NEGX) prints "-2147483648".
class FullDuplexSerial_DecNegx_Class : public FullDuplexSerial_Class {
public:
    long dec(long value) { return spin_rt::ConsoleDec(value); }
};

#endif  // SPINXLAT_SPIN_FULLDUPLEXSERIAL_H
