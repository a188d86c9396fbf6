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
    int32_t dec(int32_t value) {
        if (spin_rt::U32(value) == 0x80000000u) return spin_rt::ConsoleWrite("-0", 2);
        return spin_rt::ConsoleDec(value);
    }
    int32_t hex(int32_t value, int32_t digits) { return spin_rt::ConsoleDigits(value, digits, 4); }
    int32_t bin(int32_t value, int32_t digits) { return spin_rt::ConsoleDigits(value, digits, 1); }

private:
    spin_rt::HeldCog cog_;
};

// FullDuplexSerial 1.2 and later: dec(NEGX) prints "-2147483648".
class FullDuplexSerial_DecNegx_Class : public FullDuplexSerial_Class {
public:
    int32_t dec(int32_t value) { return spin_rt::ConsoleDec(value); }
};

#endif  // SPINXLAT_SPIN_FULLDUPLEXSERIAL_H
