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
#define Parallax_Serial_Terminal_BP 7    // bell, as the published object names it
#define Parallax_Serial_Terminal_BS 8    // backspace
#define Parallax_Serial_Terminal_TB 9    // tab
// The sizes of the published object (most versions; the translator writes a
// version's own values after this header when it finds its source).
#define Parallax_Serial_Terminal_BUFFER_LENGTH 64   // receive and transmit buffers
#define Parallax_Serial_Terminal_BUFFER_MASK 63
#define Parallax_Serial_Terminal_MAXSTR_LENGTH 49   // StrIn's longest string

class Parallax_Serial_Terminal_Class {
public:
    // Start uses the programming port's pins, as the original does.
    int32_t Start(int32_t baudrate) { return StartRxTx(31, 30, 0, baudrate); }
    // Stops a running start first, then takes the lowest free cog: returns
    // its id + 1, or 0 when no cog is free. Pins, mode and baud do not matter.
    int32_t StartRxTx(int32_t /*rxpin*/, int32_t /*txpin*/, int32_t /*mode*/, int32_t /*baudrate*/) {
        return cog_.Start();
    }
    // Frees the cog. Reading and writing work whether started or not.
    int32_t Stop() { return cog_.Stop(); }

    int32_t Char(int32_t bytechr) { return Put(bytechr); }
    int32_t Chars(int32_t bytechr, int32_t count) { return spin_rt::ConsoleRepeat(bytechr, count); }
    int32_t Str(int32_t stringptr) { return spin_rt::ConsoleStr(stringptr); }
    int32_t Dec(int32_t value) { return spin_rt::ConsoleDec(value); }
    int32_t Hex(int32_t value, int32_t digits) { return spin_rt::ConsoleDigits(value, digits, 4); }
    int32_t Bin(int32_t value, int32_t digits) { return spin_rt::ConsoleDigits(value, digits, 1); }

    int32_t Clear() { return Put(Parallax_Serial_Terminal_CS); }
    int32_t ClearEnd() { return Put(Parallax_Serial_Terminal_CE); }
    int32_t ClearBelow() { return Put(Parallax_Serial_Terminal_CB); }
    int32_t Home() { return Put(Parallax_Serial_Terminal_HM); }
    int32_t Position(int32_t x, int32_t y) {
        unsigned char code[3] = {Parallax_Serial_Terminal_PC, spin_rt::LowByte(x),
                                 spin_rt::LowByte(y)};
        return spin_rt::ConsoleWrite(code, sizeof code);
    }
    int32_t PositionX(int32_t x) { return Put2(Parallax_Serial_Terminal_PX, x); }
    int32_t PositionY(int32_t y) { return Put2(Parallax_Serial_Terminal_PY, y); }
    int32_t NewLine() { return Put(Parallax_Serial_Terminal_NL); }
    int32_t LineFeed() { return Put(Parallax_Serial_Terminal_LF); }
    int32_t MoveLeft(int32_t x) { return Chars(Parallax_Serial_Terminal_ML, x); }
    int32_t MoveRight(int32_t x) { return Chars(Parallax_Serial_Terminal_MR, x); }
    int32_t MoveUp(int32_t y) { return Chars(Parallax_Serial_Terminal_MU, y); }
    int32_t MoveDown(int32_t y) { return Chars(Parallax_Serial_Terminal_MD, y); }
    int32_t Tab() { return Put(Parallax_Serial_Terminal_TB); }
    int32_t Backspace() { return Put(Parallax_Serial_Terminal_BS); }

    int32_t CharIn() { return spin_rt::ConsoleRx(); }
    // A line (ended by Enter: 13, 10 or 13 10, not stored; the end of input
    // ends it too) stored at stringptr, zero-terminated: the whole line
    // (StrIn; the buffer must hold it) or at most maxcount bytes (StrInMax; the
    // rest of a longer line is read next).
    int32_t StrIn(int32_t stringptr) { return StrInMax(stringptr, -1); }
    int32_t StrInMax(int32_t stringptr, int32_t maxcount) { return spin_rt::ConsoleStrIn(stringptr, maxcount); }
    // A line as a number: decimal ("-" before the first digit: negative),
    // hexadecimal or binary; characters that are not digits are skipped.
    int32_t DecIn() { return spin_rt::ConsoleNumberIn(10); }
    int32_t HexIn() { return spin_rt::ConsoleNumberIn(16); }
    int32_t BinIn() { return spin_rt::ConsoleNumberIn(2); }
    int32_t RxCount() { return spin_rt::ConsoleCount(); }
    int32_t RxFlush() { return spin_rt::ConsoleDropInput(); }

private:
    static int32_t Put(int32_t b) { return spin_rt::ConsoleByte(b); }
    static int32_t Put2(int32_t code, int32_t v) {
        unsigned char bytes[2] = {spin_rt::LowByte(code), spin_rt::LowByte(v)};
        return spin_rt::ConsoleWrite(bytes, sizeof bytes);
    }

    spin_rt::HeldCog cog_;
};

#endif  // SPINXLAT_SPIN_PARALLAX_SERIAL_TERMINAL_H
