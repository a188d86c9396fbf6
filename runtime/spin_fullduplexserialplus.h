// spin_fullduplexserialplus.h - the host stand-in for FullDuplexSerialPlus:
// FullDuplexSerial's methods (spin_fullduplexserial.h) and the input methods
// the Plus adds, which read a whole line from standard input (ended by Enter:
// 13, 10 or 13 10, not stored; the end of input ends it too).
#ifndef SPINXLAT_SPIN_FULLDUPLEXSERIALPLUS_H
#define SPINXLAT_SPIN_FULLDUPLEXSERIALPLUS_H

#include "spin.h"
#include "spin_console.h"
#include "spin_fullduplexserial.h"

// The control codes of the published object, as its constants (ser#CLS).
#define FullDuplexSerialPlus_HOME 1     // home
#define FullDuplexSerialPlus_CRSRXY 2   // position cursor: x, y follow
#define FullDuplexSerialPlus_CRSRLF 3   // cursor left
#define FullDuplexSerialPlus_CRSRRT 4   // cursor right
#define FullDuplexSerialPlus_CRSRUP 5   // cursor up
#define FullDuplexSerialPlus_CRSRDN 6   // cursor down
#define FullDuplexSerialPlus_BELL 7     // bell
#define FullDuplexSerialPlus_BKSP 8     // backspace
#define FullDuplexSerialPlus_TAB 9      // tab
#define FullDuplexSerialPlus_LF 10      // line feed
#define FullDuplexSerialPlus_CLREOL 11  // clear to the end of the line
#define FullDuplexSerialPlus_CLRDN 12   // clear below the cursor
#define FullDuplexSerialPlus_CR 13      // carriage return
#define FullDuplexSerialPlus_CRSRX 14   // position cursor x: x follows
#define FullDuplexSerialPlus_CRSRY 15   // position cursor y: y follows
#define FullDuplexSerialPlus_CLS 16     // clear screen
// Names and sizes of one published version (the translator writes a
// version's own values after this header when it finds its source).
#define FullDuplexSerialPlus_CRSRL 3
#define FullDuplexSerialPlus_CRSRR 4
#define FullDuplexSerialPlus_buffer_length 128
#define FullDuplexSerialPlus_buffer_mask 127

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
