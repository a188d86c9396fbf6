// spin_fullduplexserialplus.h - the host stand-in for FullDuplexSerialPlus:
// FullDuplexSerial's methods (spin_fullduplexserial.h) and the input methods
// the Plus adds, which read a whole line from standard input (ended by Enter:
// 13, 10 or 13 10, not stored; the end of input ends it too).
#ifndef SPINXLAT_SPIN_FULLDUPLEXSERIALPLUS_H
#define SPINXLAT_SPIN_FULLDUPLEXSERIALPLUS_H

#include "spin.h"
#include "spin_console.h"
#include "spin_fullduplexserial.h"

class FullDuplexSerialPlus_Class : public FullDuplexSerial_Class {
public:
    // Its dec is that of FullDuplexSerial's first release: dec(NEGX) is "-0".
    // The line as a number: decimal ("-" before the first digit: negative),
    // hexadecimal or binary; characters that are not digits are skipped.
    int32_t GetDec() { return spin_rt::ConsoleNumberIn(10); }
    int32_t GetHex() { return spin_rt::ConsoleNumberIn(16); }
    int32_t GetBin() { return spin_rt::ConsoleNumberIn(2); }
    // The line stored at stringptr, zero-terminated (the buffer must hold it).
    int32_t GetStr(int32_t stringptr) { return spin_rt::ConsoleStrIn(stringptr, -1); }
};

#endif  // SPINXLAT_SPIN_FULLDUPLEXSERIALPLUS_H
