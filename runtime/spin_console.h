// spin_console.h - the host console behind the serial stand-ins.
//
// On the chip a serial terminal object drives two pins from a cog of its own,
// and a terminal program on a PC shows what it sends. On a host the stand-ins
// (spin_fullduplexserial.h, spin_fullduplexserialplus.h,
// spin_parallax_serial_terminal.h) talk to the process's standard input and
// output instead, through the one console below, shared by every stand-in and
// every cog:
// - output shows as that terminal program shows it: 13 is a new line (13 then
//   10 counts once), the cursor and clear codes become ANSI sequences when
//   standard output is a terminal and nothing otherwise; each call's output is
//   flushed when the call returns, so a prompt shows before input is read;
// - input is read from standard input; a line end there (10, 13 or 13 10)
//   reads as one 13, the byte the terminal program sends for Enter; a read that
//   waits at the end of input stops the cog that waits (see ConsoleRx).
// POSIX hosts (poll, read, isatty). See README.md beside this file.
#ifndef SPINXLAT_SPIN_CONSOLE_H
#define SPINXLAT_SPIN_CONSOLE_H

#include "spin.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

// The control codes of the Parallax Serial Terminal program, which the
// console maps (also under these names in spin_parallax_serial_terminal.h).
namespace spin_rt {

constexpr unsigned char CON_HM = 1, CON_PC = 2, CON_ML = 3, CON_MR = 4, CON_MU = 5, CON_MD = 6,
                        CON_LF = 10, CON_CE = 11, CON_CB = 12, CON_NL = 13, CON_PX = 14,
                        CON_PY = 15, CON_CS = 16;

// One record for the program, made on first use and never destroyed (cog
// threads may still print while the program ends).
struct Console {
    // Output (guarded by out_m).
    std::mutex out_m;
    int terminal = -1;         // ANSI sequences: 1 yes, 0 no, -1 not decided (isatty)
    bool after_cr = false;     // the last byte shown was 13: a 10 now adds no line
    unsigned char placing = 0; // a positioning code (PC, PX, PY) waiting for its bytes
    int args_left = 0;
    unsigned char args[2] = {0, 0};

    // Input (guarded by in_m): bytes read ahead of the program, line ends as 13.
    std::mutex in_m;
    std::string in;
    std::size_t in_pos = 0;
    bool in_after_cr = false;  // the last byte read from stdin was 13: a 10 now is dropped
    bool in_end = false;       // standard input has ended (or cannot be read)
};

inline Console& TheConsole() {
    static Console* console = new Console();  // never destroyed, see above
    return *console;
}

// ---------------------------------------------------------------------------
// Output.

inline bool ConsoleAnsi(Console& c) {
    if (c.terminal < 0) c.terminal = isatty(STDOUT_FILENO) ? 1 : 0;
    return c.terminal == 1;
}

// The ANSI sequence of a code that needs no argument; nullptr for the bytes
// shown as they are (BEL, BS, TB and every other byte).
inline const char* AnsiSequence(unsigned char b) {
    switch (b) {
    case CON_HM: return "\x1b[H";
    case CON_ML: return "\x1b[D";
    case CON_MR: return "\x1b[C";
    case CON_MU: return "\x1b[A";
    case CON_MD: return "\x1b[B";
    case CON_CE: return "\x1b[K";
    case CON_CB: return "\x1b[J";
    case CON_CS: return "\x1b[2J\x1b[H";
    default: return nullptr;
    }
}

// The positioning code with its bytes (x, y; x; y), 0-based as the terminal
// program counts, as an ANSI sequence (1-based).
inline void PutPlacing(Console& c, std::FILE* out) {
    if (!ConsoleAnsi(c)) return;
    unsigned a = c.args[0] + 1u, b = c.args[1] + 1u;
    if (c.placing == CON_PC) std::fprintf(out, "\x1b[%u;%uH", b, a);
    else if (c.placing == CON_PX) std::fprintf(out, "\x1b[%uG", a);
    else std::fprintf(out, "\x1b[%ud", a);  // PY: to row a, same column
}

// Shows one byte (out_m held).
inline void PutConsole(Console& c, unsigned char b) {
    std::FILE* out = stdout;
    bool after_cr = c.after_cr;
    c.after_cr = false;
    if (c.args_left > 0) {  // an argument byte of a positioning code
        int have = (c.placing == CON_PC ? 2 : 1) - c.args_left;
        c.args[have] = b;
        if (--c.args_left == 0) PutPlacing(c, out);
        return;
    }
    switch (b) {
    case CON_NL:
        std::fputc('\n', out);
        c.after_cr = true;
        return;
    case CON_LF:
        if (!after_cr) std::fputc('\n', out);
        return;
    case CON_PC:
    case CON_PX:
    case CON_PY:
        c.placing = b;
        c.args_left = b == CON_PC ? 2 : 1;
        return;
    default: break;
    }
    if (const char* seq = AnsiSequence(b)) {
        if (ConsoleAnsi(c)) std::fputs(seq, out);
        return;
    }
    std::fputc(b, out);
}

// Shows n bytes and flushes: one call's output appears whole and at once.
// The output calls give 0, the value of the methods that call them.
inline int32_t ConsoleWrite(const void* bytes, std::size_t n) {
    CheckStop();
    Console& c = TheConsole();
    std::lock_guard<std::mutex> g(c.out_m);
    const unsigned char* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < n; i++) PutConsole(c, p[i]);
    std::fflush(stdout);
    return 0;
}

// Every input call starts here: what was written shows before input is read.
inline void BeginInput() {
    CheckStop();
    Console& c = TheConsole();
    std::lock_guard<std::mutex> g(c.out_m);
    std::fflush(stdout);
}

// The low byte of a value, the byte a driver sends.
inline unsigned char LowByte(int32_t value) { return static_cast<unsigned char>(U32(value) & 0xFFu); }

// tx(c), Char(c): the low byte of the value.
inline int32_t ConsoleByte(int32_t value) {
    unsigned char b = LowByte(value);
    return ConsoleWrite(&b, 1);
}

// Chars(c, n): the byte n times (none for n =< 0).
inline int32_t ConsoleRepeat(int32_t value, int32_t count) {
    if (count <= 0) return 0;
    std::string s(static_cast<std::size_t>(count), static_cast<char>(LowByte(value)));
    return ConsoleWrite(s.data(), s.size());
}

// str(p): the zero-terminated string at the hub address (at 0 the bytes of
// long[0] up to a zero byte, as on the chip).
inline int32_t ConsoleStr(int32_t address) {
    std::uint32_t a = U32(address), n = StringSize(a);
    std::string text(n, '\0');
    for (std::uint32_t i = 0; i < n; i++) text[i] = static_cast<char>(HubLoad<byte>(a + i));
    return ConsoleWrite(text.data(), text.size());
}

// dec(n): the 32-bit value in decimal, with "-" when negative (NEGX too, as
// FullDuplexSerial 1.2 and Parallax Serial Terminal print it).
inline int32_t ConsoleDec(int32_t value) {
    char text[12];
    std::uint32_t u = U32(value);
    bool negative = (u & 0x80000000u) != 0;
    if (negative) u = 0u - u;
    int at = sizeof text;
    do {
        text[--at] = static_cast<char>('0' + u % 10u);
        u /= 10u;
    } while (u != 0);
    if (negative) text[--at] = '-';
    return ConsoleWrite(text + at, sizeof text - static_cast<std::size_t>(at));
}

// hex(n, digits) (bits 4) and bin(n, digits) (bits 1), computed as the drivers
// do: the value is shifted left by (32 / bits - digits) * bits (Spin's shift:
// the count's low 5 bits), then each digit is rotated in from the top. So for
// 1 to 8 hex digits (1 to 32 binary) they are the value's low digits * bits
// bits. The digits come from the drivers' `repeat digits`, which takes the
// count as 32 bits unsigned: none for 0, 2^32 - 1 for -1. They are written in
// slices, so that a long run holds neither memory nor the console.
inline int32_t ConsoleDigits(int32_t value, int32_t digits, unsigned bits) {
    std::uint32_t u = U32(value) << ((U32(32 / bits - digits) * bits) & 31u);
    std::uint32_t mask = (1u << bits) - 1u;
    char slice[256];
    for (std::uint32_t left = U32(digits); left > 0;) {
        std::uint32_t n = left < sizeof slice ? left : sizeof slice;
        for (std::uint32_t i = 0; i < n; i++) {
            u = (u << bits) | (u >> (32 - bits));
            slice[i] = "0123456789ABCDEF"[u & mask];
        }
        ConsoleWrite(slice, n);
        left -= n;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Input.

constexpr int32_t kNoInput = -1;   // nothing waiting (yet)
constexpr int32_t kInputEnd = -2;  // standard input has ended: nothing will come

// Stores bytes read from stdin with line ends as one 13 (in_m held).
inline void KeepInput(Console& c, const unsigned char* p, std::size_t n) {
    if (c.in_pos == c.in.size()) {
        c.in.clear();
        c.in_pos = 0;
    } else if (c.in_pos > 4096 && c.in_pos * 2 > c.in.size()) {  // keep the cost linear
        c.in.erase(0, c.in_pos);
        c.in_pos = 0;
    }
    for (std::size_t i = 0; i < n; i++) {
        bool after_cr = c.in_after_cr;
        c.in_after_cr = p[i] == CON_NL;
        if (p[i] == CON_LF && after_cr) continue;
        c.in += static_cast<char>(p[i] == CON_LF ? CON_NL : p[i]);
    }
}

// Reads what stdin has, waiting up to timeout_ms for it (in_m held).
inline void FillInput(Console& c, int timeout_ms) {
    if (c.in_end) return;
    pollfd p{};
    p.fd = STDIN_FILENO;
    p.events = POLLIN;
    int ready = poll(&p, 1, timeout_ms);
    if (ready < 0 && errno != EINTR) c.in_end = true;
    if (ready <= 0) return;
    if (p.revents & POLLNVAL) {  // standard input is closed
        c.in_end = true;
        return;
    }
    unsigned char buf[4096];
    ssize_t got = read(STDIN_FILENO, buf, sizeof buf);
    if (got > 0)
        KeepInput(c, buf, static_cast<std::size_t>(got));
    else if (got == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
        c.in_end = true;
}

// The next input byte, waiting up to timeout_ms; kNoInput or kInputEnd.
inline int32_t TakeInput(int timeout_ms) {
    Console& c = TheConsole();
    std::lock_guard<std::mutex> g(c.in_m);
    if (c.in_pos == c.in.size()) FillInput(c, timeout_ms);
    if (c.in_pos < c.in.size()) return static_cast<unsigned char>(c.in[c.in_pos++]);
    return c.in_end ? kInputEnd : kNoInput;
}

// The waits poll in slices, so that cogstop of the waiting cog is noticed.
constexpr int kInputSliceMs = 20;

// Waits for the next byte as long as it takes; kInputEnd at the end of input.
inline int32_t WaitInput() {
    for (;;) {
        int32_t b = TakeInput(kInputSliceMs);
        if (b != kNoInput) return b;
        CheckStop();
    }
}

// A wait for input at the end of input would last for ever: the waiting cog
// stops, as cogstop(cogid) stops it. On cog 0 the program then ends (status 0)
// once no cog runs a Spin method; a cog thread ends its work. Does not return.
inline void StopAtInputEnd() { cogstop(cogid()); }

// rx, CharIn: the next byte, waiting for it.
inline int32_t ConsoleRx() {
    BeginInput();
    int32_t b = WaitInput();
    if (b != kInputEnd) return b;
    StopAtInputEnd();
    return -1;
}

// rxcheck: the next byte if one is waiting, else -1 (also at the end of input).
inline int32_t ConsoleCheck() {
    BeginInput();
    int32_t b = TakeInput(0);
    return b >= 0 ? b : -1;
}

// rxtime(ms): the next byte, or -1 once ms milliseconds have passed without
// one (one look for ms =< 0). At the end of input the wait still lasts ms, so
// that a program's timed loop keeps its pace.
inline int32_t ConsoleRxTime(int32_t ms) {
    using namespace std::chrono;
    BeginInput();
    auto end = steady_clock::now() + milliseconds(ms > 0 ? ms : 0);
    for (;;) {
        CheckStop();
        auto left = duration_cast<milliseconds>(end - steady_clock::now()).count();
        int slice = left <= 0 ? 0 : left < kInputSliceMs ? static_cast<int>(left) : kInputSliceMs;
        int32_t b = TakeInput(slice);
        if (b >= 0) return b;
        if (left <= 0) return -1;
        if (b == kInputEnd) std::this_thread::sleep_for(milliseconds(slice));
    }
}

// rxflush: drops every byte waiting now.
inline int32_t ConsoleDropInput() {
    BeginInput();
    Console& c = TheConsole();
    std::lock_guard<std::mutex> g(c.in_m);
    do {
        c.in_pos = c.in.size();
        FillInput(c, 0);
    } while (c.in_pos < c.in.size());
    return 0;
}

// RxCount: the bytes waiting now (a line end counted once).
inline int32_t ConsoleCount() {
    BeginInput();
    Console& c = TheConsole();
    std::lock_guard<std::mutex> g(c.in_m);
    FillInput(c, 0);
    return static_cast<int32_t>(c.in.size() - c.in_pos);
}

// Reads a line into `line`: the bytes up to the 13 that ends it (read, not
// kept), at most max bytes (max < 0: no limit; a line cut there goes on in
// the next read). At the end of input the line ends; when the input ended
// before any byte, the cog stops (see StopAtInputEnd).
inline void ReadLine(std::string& line, int32_t max) {
    BeginInput();
    line.clear();
    for (int32_t n = 0; max < 0 || n < max; n++) {
        int32_t b = WaitInput();
        if (b == kInputEnd && n == 0) StopAtInputEnd();
        if (b == kInputEnd || b == CON_NL) return;
        line += static_cast<char>(b);
    }
}

// StrIn, StrInMax, GetStr: the line stored at the address, zero-terminated.
// max < 0 stores the whole line, as the originals do: the buffer must hold it.
inline int32_t ConsoleStrIn(int32_t address, int32_t max) {
    std::string line;
    if (max != 0) ReadLine(line, max);
    line += '\0';
    for (std::size_t i = 0; i < line.size(); i++)
        HubStore<byte>(U32(address) + static_cast<std::uint32_t>(i), static_cast<byte>(line[i]));
    return 0;
}

// The value of a line of digits in base 10, 16 or 2: digits of the base (and
// for 16 a-f, A-F) accumulate in 32 bits, every other character is skipped
// ("1_000" is 1000, "$1F" 31); in base 10 a "-" before the first digit makes
// it negative.
inline int32_t LineValue(const std::string& line, unsigned base) {
    std::uint32_t value = 0;
    bool negative = false, digits = false;
    for (char ch : line) {
        unsigned d = ch >= '0' && ch <= '9'   ? static_cast<unsigned>(ch - '0')
                     : ch >= 'A' && ch <= 'F' ? static_cast<unsigned>(ch - 'A' + 10)
                     : ch >= 'a' && ch <= 'f' ? static_cast<unsigned>(ch - 'a' + 10)
                                              : 99u;
        if (d < base) {
            value = value * base + d;
            digits = true;
        } else if (ch == '-' && base == 10 && !digits) {
            negative = true;
        }
    }
    return Sx32(negative ? 0u - value : value);
}

// DecIn, HexIn, BinIn, GetDec, GetHex, GetBin: a whole line read as a number.
inline int32_t ConsoleNumberIn(unsigned base) {
    std::string line;
    ReadLine(line, -1);
    return LineValue(line, base);
}

// ---------------------------------------------------------------------------
// The cog a stand-in holds while started, kept as its driver keeps it: id + 1,
// 0 when stopped. A start stops first, then takes the lowest free cog.
struct HeldCog {
    int32_t cog = 0;

    int32_t Start() {
        Stop();
        cog = spin_host::ReserveCog() + 1;
        return cog;
    }
    int32_t Stop() {
        if (cog) spin_host::ReleaseCog(cog - 1);
        cog = 0;
        return 0;
    }
};

}  // namespace spin_rt

namespace spin_host {

// The console shows the cursor and clear codes as ANSI sequences when standard
// output is a terminal (isatty). This overrides that choice: true for the
// sequences whatever the output is, false for none.
inline void SetConsoleTerminal(bool ansi) {
    spin_rt::Console& c = spin_rt::TheConsole();
    std::lock_guard<std::mutex> g(c.out_m);
    c.terminal = ansi ? 1 : 0;
}

}  // namespace spin_host

#endif  // SPINXLAT_SPIN_CONSOLE_H
