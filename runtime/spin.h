// spin.h - the runtime that code translated by spinxlat includes.
//
// Generated code declares every Spin long `int32_t` and calls the names below
// for the Spin operators that have no C++ spelling, for the repeat-from loop,
// for abort, for the lookup lists and the random operators; the hub memory
// (spin_hub.h: one byte array per program, addressed by 32-bit hub addresses
// as on the chip, with the byte/word/long views, the built-in fills and moves,
// strings and frames) and the Propeller's registers, clock, cogs and locks
// (spin_host.h) are included from here. Operators take 32-bit values and give
// 32-bit results, as the Propeller does. See README.md beside this file for
// the call forms and for the limits of the model.
//
// Header-only, C++17, standard library only; every definition is inline, so any
// number of translation units of one program may include it. Compile with
// -fwrapv (the CMake target spinxlat::runtime sets it; g++ gets it from the
// pragma below as well, clang++ has no such pragma) and link with the thread
// library (-pthread): cogs are host threads.
#ifndef SPINXLAT_SPIN_H
#define SPINXLAT_SPIN_H

#if __cplusplus < 201703L
#error "spin.h needs C++17 or later (inline variables)"
#endif

// Spin's + - * << wrap at 32 bits, and generated code writes them as C++'s
// operators on int32_t: signed overflow must wrap. For g++ the header asks
// for it itself, for every function defined after this line in the
// translation unit: before the standard headers, so that their inline
// functions, compiled with the same options, still inline into generated code.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("wrapv")
#endif

#include <setjmp.h>  // generated code calls setjmp/longjmp unqualified

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include <stdint.h>  // int32_t unqualified, as generated code writes it

static_assert(CHAR_BIT == 8, "spin.h needs 8-bit bytes");

// ---------------------------------------------------------------------------
// Spin's data sizes: a long is int32_t, byte and word are unsigned.
typedef std::uint8_t byte;
typedef std::uint16_t word;

// Spin's built-in constants, in the spelling the translator writes them.
inline constexpr int32_t TRUE = -1;
inline constexpr int32_t FALSE = 0;
inline constexpr int32_t POSX = 0x7FFFFFFF;
inline constexpr int32_t NEGX = -POSX - 1;
inline constexpr int32_t PI = 0x40490FDB;  // 3.14159265 as a 32-bit float's bits

// Clock-mode settings (the _clkmode values), as the Propeller 1 defines them.
inline constexpr int32_t RCFAST = 0x001;
inline constexpr int32_t RCSLOW = 0x002;
inline constexpr int32_t XINPUT = 0x004;
inline constexpr int32_t XTAL1 = 0x008;
inline constexpr int32_t XTAL2 = 0x010;
inline constexpr int32_t XTAL3 = 0x020;
inline constexpr int32_t PLL1X = 0x040;
inline constexpr int32_t PLL2X = 0x080;
inline constexpr int32_t PLL4X = 0x100;
inline constexpr int32_t PLL8X = 0x200;
inline constexpr int32_t PLL16X = 0x400;

namespace spin_rt {

// A value taken as 32 bits: conversion to an unsigned type is modular.
constexpr std::uint32_t U32(int32_t x) { return static_cast<std::uint32_t>(x); }

// 32 bits back to int32_t, without relying on an implementation-defined
// conversion (for u >= 2^31, ~u fits).
constexpr int32_t Sx32(std::uint32_t u) {
    return (u & 0x80000000u) ? -static_cast<int32_t>(~u) - 1 : static_cast<int32_t>(u);
}

// Shift and rotate counts use their low 5 bits.
constexpr unsigned Count5(int32_t n) { return static_cast<unsigned>(U32(n) & 31u); }

constexpr std::uint32_t Reverse32(std::uint32_t u) {
    std::uint32_t r = 0;
    for (int i = 0; i < 32; i++) {
        r = (r << 1) | (u & 1u);
        u >>= 1;
    }
    return r;
}

}  // namespace spin_rt

// ---------------------------------------------------------------------------
// Operators. Each takes its operands as 32-bit values and returns the 32-bit
// result.
// a >> b: logical shift right.
constexpr int32_t SHR(int32_t a, int32_t b) {
    return spin_rt::Sx32(spin_rt::U32(a) >> spin_rt::Count5(b));
}

// a ~> b: arithmetic shift right (written without relying on >> of negatives).
constexpr int32_t SAR(int32_t a, int32_t b) {
    std::uint32_t u = spin_rt::U32(a);
    unsigned n = spin_rt::Count5(b);
    return spin_rt::Sx32((u & 0x80000000u) ? ~(~u >> n) : u >> n);
}

// a -> b: rotate right through 32 bits.
constexpr int32_t ROR(int32_t a, int32_t b) {
    std::uint32_t u = spin_rt::U32(a);
    unsigned n = spin_rt::Count5(b);
    return spin_rt::Sx32(n ? (u >> n) | (u << (32 - n)) : u);
}

// a <- b: rotate left through 32 bits.
constexpr int32_t ROL(int32_t a, int32_t b) {
    std::uint32_t u = spin_rt::U32(a);
    unsigned n = spin_rt::Count5(b);
    return spin_rt::Sx32(n ? (u << n) | (u >> (32 - n)) : u);
}

// a >< b: the low n = b & 31 bits of a reversed, the rest cleared; n = 0 means 32.
constexpr int32_t REV(int32_t a, int32_t b) {
    unsigned n = spin_rt::Count5(b);
    if (n == 0) n = 32;
    return spin_rt::Sx32(spin_rt::Reverse32(spin_rt::U32(a)) >> (32 - n));
}

// a <# b (limit maximum): the signed minimum.
constexpr int32_t LIM_MAX(int32_t a, int32_t b) {
    int32_t x = a, y = b;
    return x < y ? x : y;
}

// a #> b (limit minimum): the signed maximum.
constexpr int32_t LIM_MIN(int32_t a, int32_t b) {
    int32_t x = a, y = b;
    return x > y ? x : y;
}

// a ** b: the high 32 bits of the signed 64-bit product.
constexpr int32_t MULHIGH(int32_t a, int32_t b) {
    std::int64_t p = static_cast<std::int64_t>(a) *
                     static_cast<std::int64_t>(b);
    return spin_rt::Sx32(static_cast<std::uint32_t>(static_cast<std::uint64_t>(p) >> 32));
}

// ||a: absolute value; ||$8000_0000 is $8000_0000.
constexpr int32_t ABS(int32_t a) {
    std::uint32_t u = spin_rt::U32(a);
    return spin_rt::Sx32((u & 0x80000000u) ? 0u - u : u);
}

// ^^a: integer square root of a taken as unsigned (rounded down).
constexpr int32_t SQRT(int32_t a) {
    std::uint32_t x = spin_rt::U32(a), r = 0, bit = 1u << 30;
    while (bit > x) bit >>= 2;
    while (bit != 0) {
        if (x >= r + bit) {
            x -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
        bit >>= 2;
    }
    return static_cast<int32_t>(r);
}

// ~a: sign-extend from bit 7.
constexpr int32_t SEXB(int32_t a) {
    std::uint32_t u = spin_rt::U32(a) & 0xFFu;
    return spin_rt::Sx32((u & 0x80u) ? u | 0xFFFFFF00u : u);
}

// ~~a: sign-extend from bit 15.
constexpr int32_t SEXW(int32_t a) {
    std::uint32_t u = spin_rt::U32(a) & 0xFFFFu;
    return spin_rt::Sx32((u & 0x8000u) ? u | 0xFFFF0000u : u);
}

// |<a (decode): 1 << (a & 31).
constexpr int32_t DEC(int32_t a) { return spin_rt::Sx32(1u << spin_rt::Count5(a)); }

// >|a (encode): the position of the highest set bit plus one; 0 for 0.
constexpr int32_t ENC(int32_t a) {
    std::uint32_t u = spin_rt::U32(a);
    int32_t n = 0;
    for (; u != 0; u >>= 1) n++;
    return n;
}

// The assignment forms "x |<= y" and "x >|= y" are written x = DEC(x, y) and
// x = ENC(x, y): they mean x := |< y and x := >| y, so the target is not used.
constexpr int32_t DEC(int32_t /*target*/, int32_t a) { return DEC(a); }
constexpr int32_t ENC(int32_t /*target*/, int32_t a) { return ENC(a); }

// ---------------------------------------------------------------------------
// Expression helpers: what the translator writes where C++ has no operator that
// computes Spin's value. Each takes its operands as 32-bit values. A target `v`
// is anything readable as a value and assignable from an int32_t (a variable of any
// size, a memory view, a register or one of its bit fields, a wrapper type).
//
// a / b and a // b by a divisor that is not a constant: x / 0 = 0, x // 0 = 0,
// NEGX / -1 = NEGX and NEGX // -1 = 0, as the Propeller computes them.
constexpr int32_t SPIN_DIV(int32_t a, int32_t b) {
    int32_t x = a, y = b;
    if (y == 0) return 0;
    if (y == -1) return spin_rt::Sx32(0u - spin_rt::U32(x));
    return x / y;
}
constexpr int32_t SPIN_MOD(int32_t a, int32_t b) {
    int32_t x = a, y = b;
    if (y == 0 || y == -1) return 0;
    return x % y;
}

// The comparisons as values, for the compare-assign forms: TRUE is -1.
constexpr int32_t SPIN_EQ(int32_t a, int32_t b) { return a == b ? -1 : 0; }
constexpr int32_t SPIN_NE(int32_t a, int32_t b) { return a != b ? -1 : 0; }
constexpr int32_t SPIN_LT(int32_t a, int32_t b) { return a < b ? -1 : 0; }
constexpr int32_t SPIN_GT(int32_t a, int32_t b) { return a > b ? -1 : 0; }
constexpr int32_t SPIN_LE(int32_t a, int32_t b) { return a <= b ? -1 : 0; }
constexpr int32_t SPIN_GE(int32_t a, int32_t b) { return a >= b ? -1 : 0; }

// Operands evaluated left to right, as Spin evaluates them. C++ leaves the
// operands of one operator (and the arguments of a call) unsequenced; the
// elements of a braced list are evaluated in order, each to the end, before
// the next. Where an operand has an effect that the other could see, the
// operator is written SPIN_SEQ(op, {a, b}) (x + x++ is SPIN_SEQ(SPIN_ADD,
// {x, x ++})): each operand is read as a value where it stands in the list
// (Value converts a variable, a view, a register or a wrapper type at once, so
// a later operand's store is not seen by an earlier one), then `op` takes the
// two values.
namespace spin_rt {
struct Value {
    int32_t v;
    template <class T>
    constexpr Value(const T& x) : v(static_cast<int32_t>(x)) {}
};
struct Operands {
    int32_t a, b;
    constexpr Operands(Value x, Value y) : a(x.v), b(y.v) {}
};
}  // namespace spin_rt
constexpr int32_t SPIN_SEQ(int32_t (*op)(int32_t, int32_t), spin_rt::Operands v) { return op(v.a, v.b); }

// The operators C++ writes in place, as functions for SPIN_SEQ.
constexpr int32_t SPIN_ADD(int32_t a, int32_t b) { return spin_rt::Sx32(spin_rt::U32(a) + spin_rt::U32(b)); }
constexpr int32_t SPIN_SUB(int32_t a, int32_t b) { return spin_rt::Sx32(spin_rt::U32(a) - spin_rt::U32(b)); }
constexpr int32_t SPIN_MUL(int32_t a, int32_t b) { return spin_rt::Sx32(spin_rt::U32(a) * spin_rt::U32(b)); }
constexpr int32_t SPIN_BITAND(int32_t a, int32_t b) { return a & b; }
constexpr int32_t SPIN_BITOR(int32_t a, int32_t b) { return a | b; }
constexpr int32_t SPIN_BITXOR(int32_t a, int32_t b) { return a ^ b; }

// "a and b", "a or b" whose right operand has an effect: both are evaluated,
// left to right (the braced list SPIN_AND({a, b}) sequences them), and the
// result is TRUE (-1) or FALSE (0).
namespace spin_rt {
struct Both {
    bool a, b;
    constexpr Both(Value x, Value y) : a(x.v != 0), b(y.v != 0) {}
};
}  // namespace spin_rt
constexpr int32_t SPIN_AND(spin_rt::Both v) { return v.a && v.b ? -1 : 0; }
constexpr int32_t SPIN_OR(spin_rt::Both v) { return v.a || v.b ? -1 : 0; }

// x~ and x~~ inside an expression: the old value, then x is cleared or set.
template <class V>
inline int32_t POST_CLEAR(V&& v) {
    int32_t old = static_cast<int32_t>(v);
    v = 0;
    return old;
}
template <class V>
inline int32_t POST_SET(V&& v) {
    int32_t old = static_cast<int32_t>(v);
    v = -1;
    return old;
}

// ~x and ~~x inside an expression: x is sign-extended in place and that value
// is the result.
template <class V>
inline int32_t SEXB_SET(V&& v) {
    int32_t x = SEXB(static_cast<int32_t>(v));
    v = x;
    return x;
}
template <class V>
inline int32_t SEXW_SET(V&& v) {
    int32_t x = SEXW(static_cast<int32_t>(v));
    v = x;
    return x;
}

// x op= y inside an expression where C++ has no such operator: x := op(x, y),
// and the result is the value stored. `op` is one of the functions above or an
// operator function (SHR, ROL, LIM_MAX, ...). The target is named once, so it
// is evaluated once.
template <class V>
inline int32_t SPIN_ASSIGN(V&& v, int32_t (*op)(int32_t, int32_t), int32_t y) {
    int32_t x = op(static_cast<int32_t>(v), y);
    v = x;
    return x;
}

// ---------------------------------------------------------------------------
// Helpers of the method-code writer.
// "x and= y", "x or= y" as operator functions of two values, for
// SPIN_ASSIGN(x, SPIN_AND, y): y is computed first, then x is read, as on the chip.
constexpr int32_t SPIN_AND(int32_t a, int32_t b) { return a && b ? -1 : 0; }
constexpr int32_t SPIN_OR(int32_t a, int32_t b) { return a || b ? -1 : 0; }

// a << b as an operator function (x <<= y on a byte: SPIN_ASSIGN(x, SPIN_SHL, y)).
constexpr int32_t SPIN_SHL(int32_t a, int32_t b) { return spin_rt::Sx32(spin_rt::U32(a) << spin_rt::Count5(b)); }

// "x := y" inside an expression whose target keeps fewer than 32 bits (a byte,
// a word, a view): the value is y's 32 bits, as on the chip, not what x keeps.
template <class V>
inline int32_t SPIN_STORE(V&& v, int32_t y) {
    v = y;
    return y;
}

// ---------------------------------------------------------------------------
// The random operators: "?x" is RAND_FWD(x), "x?" is RAND_REV(x), the Propeller's
// own generator. Forward: 32 times, c := parity of (x & $17), x := (x >> 1) |
// (c << 31). Backward: 32 times, c := parity of (x & $8000_000B), x := (x << 1) |
// c. The two undo each other; 0 would stay 0, so a value of 0 is taken as 1 in
// both directions.
namespace spin_rt {

constexpr std::uint32_t Parity32(std::uint32_t x) {
    x ^= x >> 16;
    x ^= x >> 8;
    x ^= x >> 4;
    x ^= x >> 2;
    x ^= x >> 1;
    return x & 1u;
}

constexpr std::uint32_t RandSeed(int32_t v) { return U32(v) ? U32(v) : 1u; }

constexpr int32_t RandForward(int32_t v) {
    std::uint32_t x = RandSeed(v);
    for (int i = 0; i < 32; i++) x = (x >> 1) | (Parity32(x & 0x17u) << 31);
    return Sx32(x);
}

constexpr int32_t RandReverse(int32_t v) {
    std::uint32_t x = RandSeed(v);
    for (int i = 0; i < 32; i++) x = (x << 1) | Parity32(x & 0x8000000Bu);
    return Sx32(x);
}

// The next value goes back into x, unless x takes no assignment (a read-only
// register such as cnt, ?cnt being the usual seed): then it is only the result.
// x is anything readable as a value: a long, byte or word variable, a memory
// view, a register or field, a wrapper type that converts to an integer.
template <class V>
inline int32_t RandStep(V&& x, int32_t next) {
    if constexpr (std::is_assignable_v<V&, int32_t>) {
        x = next;
        return next;  // the 32-bit value, also where x keeps only its low byte or word
    } else {
        return next;
    }
}

}  // namespace spin_rt

template <class V>
inline int32_t RAND_FWD(V&& x) {
    return spin_rt::RandStep(x, spin_rt::RandForward(static_cast<int32_t>(x)));
}

template <class V>
inline int32_t RAND_REV(V&& x) {
    return spin_rt::RandStep(x, spin_rt::RandReverse(static_cast<int32_t>(x)));
}

#include "spin_hub.h"

// ---------------------------------------------------------------------------
// repeat v from a to b step s, written
//     v = a; do { body } while(repeat_from(v, a, b, s));
// After each pass: v += s when a =< b, else v -= s (32-bit, wrapping); the loop
// goes on while v lies within [min(a, b), max(a, b)]. So v ends on the first
// value outside, a negative step leaves after one pass and step 0 never ends.
// v may be a long, byte or word variable or a memory view.
template <class V>
inline int32_t repeat_from(V&& v, int32_t a, int32_t b, int32_t s) {
    int32_t from = a, to = b;
    std::uint32_t cur = spin_rt::U32(static_cast<int32_t>(v));
    int32_t next = spin_rt::Sx32(from <= to ? cur + spin_rt::U32(s) : cur - spin_rt::U32(s));
    v = next;
    int32_t lo = from <= to ? from : to, hi = from <= to ? to : from;
    return next >= lo && next <= hi;
}

// A case whose labels are not distinct constants is an if / else-if chain over
// its value, held once in spin_case: spin_case_in tests a range label, whose
// bounds may come in either order (9..7).
inline bool spin_case_in(int32_t value, int32_t a, int32_t b) {
    int32_t v = value, x = a, y = b;
    return x <= y ? x <= v && v <= y : y <= v && v <= x;
}

// ---------------------------------------------------------------------------
// abort: "abort v" is spin_abort(v) and the trap "\\call" is SPIN_TRAP(call).
// One jump buffer for each thread: the main program has one, and every cog (a
// host thread, see spin_host.h) its own, so an abort unwinds only the calls of
// the cog that aborted. The abort value travels beside the jump, so every
// value arrives whole, 0 included.
inline thread_local jmp_buf envbuf;

namespace spin_rt {

inline thread_local int trap_depth = 0;    // traps of this thread that are waiting
inline thread_local int32_t abort_value = 0;  // the value of the abort under way
inline thread_local bool abort_pending = false;  // spin_abort jumped, abort_value holds the value

// A trap: the call runs under a trap of its own; the value is the abort value,
// or the call's result when nothing aborted. The enclosing trap's buffer is
// saved before and restored after, whether the call returns or aborts, so an
// abort after the trap has finished reaches the enclosing trap, and traps nest
// to any depth. An abort also gives back the hub stack of the frames it
// unwound (their destructors do not run).
template <class F>
inline int32_t Trap(F&& call) {
    jmp_buf outer;
    std::memcpy(outer, envbuf, sizeof outer);
    int depth = trap_depth;
    std::uint32_t stack_top = cog_stack.top;  // the frames of the calls an abort unwinds are given back
    trap_depth = depth + 1;
    volatile int32_t value = 0;
    int jumped = setjmp(envbuf);
    if (jumped == 0) {
        value = call();
    } else {
        // A direct longjmp(envbuf, v) passes its value through int.
        value = abort_pending ? abort_value : jumped;
        abort_pending = false;
        // The stack a call under the trap took first starts out empty again.
        cog_stack.top = stack_top > cog_stack.base ? stack_top : cog_stack.base;
    }
    trap_depth = depth;
    std::memcpy(envbuf, outer, sizeof outer);
    return value;
}

// The serial bridge and the waveform of a whole program (spin_bridge.h),
// compiled once per program with the emulated cog (spin_cog.cpp): absent, and
// nothing to end, in a program built without it.
void StartBridge() __attribute__((weak));
void FinishBridge() __attribute__((weak));
// Checked here, in a function read before spin_cog.cpp defines them, so that
// the main file that includes it draws no "never NULL" warning.
inline void OpenBridge() {
    if (StartBridge) StartBridge();
}
inline void EndBridge() {
    if (FinishBridge) FinishBridge();
}

// An abort that no trap catches in a thread that runs no cog's first method
// (a host program's own call) ends the program: a message on standard error,
// status 1.
[[noreturn]] inline void Uncaught(int32_t value) {
    EndBridge();
    std::fprintf(stderr, "spin: abort %d reached no trap; the program ends\n", static_cast<int>(value));
    std::fflush(nullptr);
    std::_Exit(1);
}

// A cog's first method runs under this trap, cog 0's in a whole program
// (spin_host::RunProgram) too: an abort that nothing else catches ends the
// method as a return would, quietly, and the cog stops, as on the chip, where
// the other cogs run on.
template <class F>
inline void TopTrap(F&& work) {
    Trap([&]() -> int32_t {
        work();
        return 0;
    });
}

}  // namespace spin_rt

[[noreturn]] inline void spin_abort(int32_t value) {
    if (spin_rt::trap_depth <= 0) spin_rt::Uncaught(value);
    spin_rt::abort_value = value;
    spin_rt::abort_pending = true;
    longjmp(envbuf, 1);
}

#define SPIN_TRAP(call) (::spin_rt::Trap([&]() -> int32_t { return static_cast<int32_t>(call); }))


// ---------------------------------------------------------------------------
// lookup, lookupz, lookdown, lookdownz. "lookupz(i: a, b..c, "xy")" is written
// lookupz(i, a, spin_range(b, c), 'x', 'y'): the index or value first, then the
// list. An item is a value or a spin_range; a range stands for every value from
// its first to its last in written order (5..1 is 5, 4, 3, 2, 1). Values are
// taken as 32 bits. spin_range also selects bit fields of the registers
// (spin_host.h), and "case a..b:" is a C++ case range, not a spin_range.
struct spin_range {
    int32_t first, last;
    constexpr spin_range(int32_t a, int32_t b) : first(a), last(b) {}
};

namespace spin_rt {

// The walk over the list: pos counts the values passed so far.
struct LookWalk {
    long long pos = 0;
    long long want = 0;  // lookup: the 1-based position sought; lookdown: the value
    long long found = 0;
};

template <class T>
constexpr int32_t ItemValue(const T& x) {
    if constexpr (std::is_same_v<T, char>)  // a character of a string: a byte 0..255
        return static_cast<unsigned char>(x);
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return Sx32(static_cast<std::uint32_t>(x));
    else
        return static_cast<int32_t>(x);  // views, registers
}

constexpr long long RangeCount(spin_range r) {
    long long a = r.first, b = r.last;
    return (a <= b ? b - a : a - b) + 1;
}

// lookup: the item at position want.
template <class T>
constexpr void LookupItem(LookWalk& w, const T& x) {
    if (++w.pos == w.want) w.found = ItemValue(x);
}

constexpr void LookupItem(LookWalk& w, spin_range r) {
    long long n = RangeCount(r), k = w.want - w.pos - 1;
    if (k >= 0 && k < n) {
        long long a = r.first, b = r.last;
        w.found = a <= b ? a + k : a - k;
    }
    w.pos += n;
}

// lookdown: the position of the first item equal to want.
template <class T>
constexpr void LookdownItem(LookWalk& w, const T& x) {
    ++w.pos;
    if (w.found == 0 && ItemValue(x) == w.want) w.found = w.pos;
}

constexpr void LookdownItem(LookWalk& w, spin_range r) {
    long long a = r.first, b = r.last;
    long long lo = a <= b ? a : b, hi = a <= b ? b : a;
    if (w.found == 0 && w.want >= lo && w.want <= hi)
        w.found = w.pos + (w.want >= a ? w.want - a : a - w.want) + 1;
    w.pos += RangeCount(r);
}

// The walks over a list whose items are functions giving their value or
// their spin_range: each is called in the list's order only up to the item
// that holds the match (the chip evaluates no item after it).
template <class F>
constexpr bool LookupStep(LookWalk& w, const F& item) {
    LookupItem(w, item());
    return w.want >= 1 && w.pos >= w.want;
}
template <class F>
constexpr bool LookdownStep(LookWalk& w, const F& item) {
    LookdownItem(w, item());
    return w.found != 0;
}
template <class... F>
constexpr int32_t LookupEach(long long position, const F&... items) {
    LookWalk w;
    w.want = position;
    (LookupStep(w, items) || ...);
    return static_cast<int32_t>(w.found);
}
template <class... F>
constexpr int32_t LookdownEach(int32_t value, const F&... items) {
    LookWalk w;
    w.want = value;
    (LookdownStep(w, items) || ...);
    return static_cast<int32_t>(w.found);
}

// lookupz's position from its 0-based index; lookdownz's index from the
// 1-based position, 0 when absent; a position past 2^31 - 1 wraps to 32 bits,
// as on the chip.
constexpr long long FromZero(int32_t index) { return index < 0 ? 0 : static_cast<long long>(index) + 1; }
constexpr int32_t ToZero(int32_t n) { return n != 0 ? Sx32(U32(n) - 1u) : 0; }

}  // namespace spin_rt

// The lists of values given as the walks' functions ([&items] { return items; }).
// lookup(i, list...): the i-th item (1-based), 0 when i is out of range.
template <class... Items>
constexpr int32_t lookup(int32_t index, const Items&... items) {
    return spin_rt::LookupEach(index, [&items]() -> const Items& { return items; }...);
}

// lookupz(i, list...): the same, 0-based.
template <class... Items>
constexpr int32_t lookupz(int32_t index, const Items&... items) {
    return spin_rt::LookupEach(spin_rt::FromZero(index), [&items]() -> const Items& { return items; }...);
}

// lookdown(v, list...): the 1-based position of the first item equal to v, 0 when absent.
template <class... Items>
constexpr int32_t lookdown(int32_t value, const Items&... items) {
    return spin_rt::LookdownEach(value, [&items]() -> const Items& { return items; }...);
}

// lookdownz(v, list...): the 0-based position, and 0 when absent (as in Spin).
template <class... Items>
constexpr int32_t lookdownz(int32_t value, const Items&... items) {
    return spin_rt::ToZero(spin_rt::LookdownEach(value, [&items]() -> const Items& { return items; }...));
}

// The same four for a list whose items have effects, each item a function:
// lookup(i: x++, x++) is lookup_each(i, [&] { return x ++; }, [&] { return x ++; }).
template <class... F>
constexpr int32_t lookup_each(int32_t index, const F&... items) {
    return spin_rt::LookupEach(index, items...);
}
template <class... F>
constexpr int32_t lookupz_each(int32_t index, const F&... items) {
    return spin_rt::LookupEach(spin_rt::FromZero(index), items...);
}
template <class... F>
constexpr int32_t lookdown_each(int32_t value, const F&... items) {
    return spin_rt::LookdownEach(value, items...);
}
template <class... F>
constexpr int32_t lookdownz_each(int32_t value, const F&... items) {
    return spin_rt::ToZero(spin_rt::LookdownEach(value, items...));
}

// The Propeller's registers, clock, cogs and locks on a host.
#include "spin_host.h"

#endif  // SPINXLAT_SPIN_H
