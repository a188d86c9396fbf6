// spin_parallax_serial_terminal.h - the host stand-in for the Parallax Serial
// Terminal object.
//
// An OBJ entry naming "Parallax Serial Terminal" uses this class in place of
// the translated object: the same public methods, talking to standard input
// and output through the host console (spin_console.h), which shows the
// terminal's control codes below as a terminal does (README.md beside this
// file). While started it holds a cog, as the driver does on the chip.
#ifndef SPINXLAT_SPIN_PARALLAX_SERIAL_TERMINAL_H
#define SPINXLAT_SPIN_PARALLAX_SERIAL_TERMINAL_H

#include "spin.h"
#include "spin_console.h"

// The control codes, as the object's constants (pst#NL).
#define Parallax_Serial_Terminal_NL 13   // new line
#define Parallax_Serial_Terminal_LF 10   // line feed
#define Parallax_Serial_Terminal_CS 16   // clear screen
#define Parallax_Serial_Terminal_CE 11   // clear to the end of the line
#define Parallax_Serial_Terminal_CB 12   // clear below the cursor
#define Parallax_Serial_Terminal_HM 1    // home
#define Parallax_Serial_Terminal_PC 2    // position cursor: x, y follow
#define Parallax_Serial_Terminal_PX 14   // position cursor x: x follows
#define Parallax_Serial_Terminal_PY 15   // position cursor y: y follows
#define Parallax_Serial_Terminal_ML 3    // move left
#define Parallax_Serial_Terminal_MR 4    // move right
#define Parallax_Serial_Terminal_MU 5    // move up
#define Parallax_Serial_Terminal_MD 6    // move down
#define Parallax_Serial_Terminal_BEL 7   // bell
#define Parallax_Serial_Terminal_BS 8    // backspace
#define Parallax_Serial_Terminal_TB 9    // tab

class Parallax_Serial_Terminal_Class {
public:
    // Start uses the programming port's pins, as the original does.
    long Start(long baudrate) { return StartRxTx(31, 30, 0, baudrate); }
    // Stops a running start first, then takes the lowest free cog: returns
    // its id + 1, or 0 when no cog is free. Pins, mode and baud do not matter.
    long StartRxTx(long /*rxpin*/, long /*txpin*/, long /*mode*/, long /*baudrate*/) {
        return cog_.Start();
    }
    // Frees the cog. Reading and writing work whether started or not.
    long Stop() { return cog_.Stop(); }

    long Char(long bytechr) { return Put(bytechr); }
    long Chars(long bytechr, long count) { return spin_rt::ConsoleRepeat(bytechr, count); }
    long Str(long stringptr) { return spin_rt::ConsoleStr(stringptr); }
    long Dec(long value) { return spin_rt::ConsoleDec(value); }
    long Hex(long value, long digits) { return spin_rt::ConsoleDigits(value, digits, 4); }
    long Bin(long value, long digits) { return spin_rt::ConsoleDigits(value, digits, 1); }

    long Clear() { return Put(Parallax_Serial_Terminal_CS); }
    long ClearEnd() { return Put(Parallax_Serial_Terminal_CE); }
    long ClearBelow() { return Put(Parallax_Serial_Terminal_CB); }
    long Home() { return Put(Parallax_Serial_Terminal_HM); }
    long Position(long x, long y) {
        unsigned char code[3] = {Parallax_Serial_Terminal_PC, spin_rt::LowByte(x),
                                 spin_rt::LowByte(y)};
        return spin_rt::ConsoleWrite(code, sizeof code);
    }
    long PositionX(long x) { return Put2(Parallax_Serial_Terminal_PX, x); }
    long PositionY(long y) { return Put2(Parallax_Serial_Terminal_PY, y); }
    long NewLine() { return Put(Parallax_Serial_Terminal_NL); }
    long LineFeed() { return Put(Parallax_Serial_Terminal_LF); }
    long MoveLeft(long x) { return Chars(Parallax_Serial_Terminal_ML, x); }
    long MoveRight(long x) { return Chars(Parallax_Serial_Terminal_MR, x); }
    long MoveUp(long y) { return Chars(Parallax_Serial_Terminal_MU, y); }
    long MoveDown(long y) { return Chars(Parallax_Serial_Terminal_MD, y); }
    long Tab() { return Put(Parallax_Serial_Terminal_TB); }
    long Backspace() { return Put(Parallax_Serial_Terminal_BS); }

    long CharIn() { return spin_rt::ConsoleRx(); }
    // A line (ended by Enter: 13, 10 or 13 10, not stored; the end of input
    // ends it too) stored at stringptr, zero-terminated: the whole line
    // (StrIn; the buffer must hold it) or at most maxcount bytes (StrInMax; the
    // rest of a longer line is read next).
    long StrIn(long stringptr) { return StrInMax(stringptr, -1); }
    long StrInMax(long stringptr, long maxcount) { return spin_rt::ConsoleStrIn(stringptr, maxcount); }
    // A line as a number: decimal ("-" before the first digit: negative),
    // hexadecimal or binary; characters that are not digits are skipped.
    long DecIn() { return spin_rt::ConsoleNumberIn(10); }
    long HexIn() { return spin_rt::ConsoleNumberIn(16); }
    long BinIn() { return spin_rt::ConsoleNumberIn(2); }
    long RxCount() { return spin_rt::ConsoleCount(); }
    long RxFlush() { return spin_rt::ConsoleDropInput(); }

private:
    static long Put(long b) { return spin_rt::ConsoleByte(b); }
    static long Put2(long code, long v) {
        unsigned char bytes[2] = {spin_rt::LowByte(code), spin_rt::LowByte(v)};
        return spin_rt::ConsoleWrite(bytes, sizeof bytes);
    }

    spin_rt::HeldCog cog_;
};

#endif  // SPINXLAT_SPIN_PARALLAX_SERIAL_TERMINAL_H
