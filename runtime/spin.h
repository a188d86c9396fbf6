// spin.h - the runtime that code translated by spinxlat includes.
//
// Generated code declares every value `long` and calls the names below for the
// Spin operators that have no C++ spelling, for Spin's byte/word/long views of
// memory, for the repeat-from loop, for abort, for the lookup lists and the
// random operators, and for the built-in methods that need no hardware; the
// Propeller's registers, clock, cogs and locks come from spin_host.h, included
// at the end. Operators take their operands as 32-bit values and give the
// sign-extended 32-bit result, as the Propeller does. See README.md beside this
// file for the call forms and for the limits of the model.
//
// Header-only, C++17, standard library only; every definition is inline, so any
// number of translation units of one program may include it. Link with the
// thread library (-pthread): cogs are host threads.
#ifndef SPINXLAT_SPIN_H
#define SPINXLAT_SPIN_H

#if __cplusplus < 201703L
#error "spin.h needs C++17 or later (inline variables)"
#endif

#include <setjmp.h>  // generated code calls setjmp/longjmp unqualified

#include <climits>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Generated code keeps addresses in `long` ((long)&x, (long)buf), so a long must
// hold a pointer: true on LP64 and ILP32 hosts, false on 64-bit Windows.
static_assert(sizeof(long) >= sizeof(void*), "spin.h needs a long that holds a pointer");
static_assert(CHAR_BIT == 8, "spin.h needs 8-bit bytes");

// ---------------------------------------------------------------------------
// Spin's data sizes. Everything else in generated code is `long`.
typedef std::uint8_t byte;
typedef std::uint16_t word;

// Spin's built-in constants, in the spelling the translator writes them.
inline constexpr long TRUE = -1;
inline constexpr long FALSE = 0;
inline constexpr long POSX = 0x7FFFFFFFL;
inline constexpr long NEGX = -POSX - 1;
inline constexpr long PI = 0x40490FDBL;  // 3.14159265 as a 32-bit float's bits

// Clock-mode settings (the _clkmode values), as the Propeller 1 defines them.
inline constexpr long RCFAST = 0x001;
inline constexpr long RCSLOW = 0x002;
inline constexpr long XINPUT = 0x004;
inline constexpr long XTAL1 = 0x008;
inline constexpr long XTAL2 = 0x010;
inline constexpr long XTAL3 = 0x020;
inline constexpr long PLL1X = 0x040;
inline constexpr long PLL2X = 0x080;
inline constexpr long PLL4X = 0x100;
inline constexpr long PLL8X = 0x200;
inline constexpr long PLL16X = 0x400;

namespace spin_rt {

// A value taken as 32 bits: conversion to an unsigned type is modular.
constexpr std::uint32_t U32(long x) { return static_cast<std::uint32_t>(x); }

// 32 bits back to a sign-extended long, without relying on an
// implementation-defined conversion (for u >= 2^31, ~u fits in a long).
constexpr long Sx32(std::uint32_t u) {
    return (u & 0x80000000u) ? -static_cast<long>(~u) - 1 : static_cast<long>(u);
}

// A value taken as a signed 32-bit number.
constexpr long S32(long x) { return Sx32(U32(x)); }

// Shift and rotate counts use their low 5 bits.
constexpr unsigned Count5(long n) { return static_cast<unsigned>(U32(n) & 31u); }

constexpr std::uint32_t Reverse32(std::uint32_t u) {
    std::uint32_t r = 0;
    for (int i = 0; i < 32; i++) {
        r = (r << 1) | (u & 1u);
        u >>= 1;
    }
    return r;
}

// An unsigned long back to a long, the same way as Sx32 (host long width).
constexpr long FromUL(unsigned long u) {
    return u > static_cast<unsigned long>(LONG_MAX) ? -static_cast<long>(~u) - 1
                                                    : static_cast<long>(u);
}

}  // namespace spin_rt

// ---------------------------------------------------------------------------
// Operators. Each takes its operands as 32-bit values and returns the 32-bit
// result sign-extended into a long.

// a >> b: logical shift right.
constexpr long SHR(long a, long b) {
    return spin_rt::Sx32(spin_rt::U32(a) >> spin_rt::Count5(b));
}

// a ~> b: arithmetic shift right (written without relying on >> of negatives).
constexpr long SAR(long a, long b) {
    std::uint32_t u = spin_rt::U32(a);
    unsigned n = spin_rt::Count5(b);
    return spin_rt::Sx32((u & 0x80000000u) ? ~(~u >> n) : u >> n);
}

// a -> b: rotate right through 32 bits.
constexpr long ROR(long a, long b) {
    std::uint32_t u = spin_rt::U32(a);
    unsigned n = spin_rt::Count5(b);
    return spin_rt::Sx32(n ? (u >> n) | (u << (32 - n)) : u);
}

// a <- b: rotate left through 32 bits.
constexpr long ROL(long a, long b) {
    std::uint32_t u = spin_rt::U32(a);
    unsigned n = spin_rt::Count5(b);
    return spin_rt::Sx32(n ? (u << n) | (u >> (32 - n)) : u);
}

// a >< b: the low n = b & 31 bits of a reversed, the rest cleared; n = 0 means 32.
constexpr long REV(long a, long b) {
    unsigned n = spin_rt::Count5(b);
    if (n == 0) n = 32;
    return spin_rt::Sx32(spin_rt::Reverse32(spin_rt::U32(a)) >> (32 - n));
}

// a <# b (limit maximum): the signed minimum.
constexpr long LIM_MAX(long a, long b) {
    long x = spin_rt::S32(a), y = spin_rt::S32(b);
    return x < y ? x : y;
}

// a #> b (limit minimum): the signed maximum.
constexpr long LIM_MIN(long a, long b) {
    long x = spin_rt::S32(a), y = spin_rt::S32(b);
    return x > y ? x : y;
}

// a ** b: the high 32 bits of the signed 64-bit product.
constexpr long MULHIGH(long a, long b) {
    std::int64_t p = static_cast<std::int64_t>(spin_rt::S32(a)) *
                     static_cast<std::int64_t>(spin_rt::S32(b));
    return spin_rt::Sx32(static_cast<std::uint32_t>(static_cast<std::uint64_t>(p) >> 32));
}

// ||a: absolute value; ||$8000_0000 is $8000_0000.
constexpr long ABS(long a) {
    std::uint32_t u = spin_rt::U32(a);
    return spin_rt::Sx32((u & 0x80000000u) ? 0u - u : u);
}

// ^^a: integer square root of a taken as unsigned (rounded down).
constexpr long SQRT(long a) {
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
    return static_cast<long>(r);
}

// ~a: sign-extend from bit 7.
constexpr long SEXB(long a) {
    std::uint32_t u = spin_rt::U32(a) & 0xFFu;
    return spin_rt::Sx32((u & 0x80u) ? u | 0xFFFFFF00u : u);
}

// ~~a: sign-extend from bit 15.
constexpr long SEXW(long a) {
    std::uint32_t u = spin_rt::U32(a) & 0xFFFFu;
    return spin_rt::Sx32((u & 0x8000u) ? u | 0xFFFF0000u : u);
}

// |<a (decode): 1 << (a & 31).
constexpr long DEC(long a) { return spin_rt::Sx32(1u << spin_rt::Count5(a)); }

// >|a (encode): the position of the highest set bit plus one; 0 for 0.
constexpr long ENC(long a) {
    std::uint32_t u = spin_rt::U32(a);
    long n = 0;
    for (; u != 0; u >>= 1) n++;
    return n;
}

// The assignment forms "x |<= y" and "x >|= y" are written x = DEC(x, y) and
// x = ENC(x, y): they mean x := |< y and x := >| y, so the target is not used.
constexpr long DEC(long /*target*/, long a) { return DEC(a); }
constexpr long ENC(long /*target*/, long a) { return ENC(a); }

// ---------------------------------------------------------------------------
// Expression helpers: what the translator writes where C++ has no operator that
// computes Spin's value. Each takes its operands as 32-bit values. A target `v`
// is anything readable as a value and assignable from a long (a variable of any
// size, a memory view, a register or one of its bit fields, a wrapper type).
//
// a / b and a // b by a divisor that is not a constant: x / 0 = 0, x // 0 = 0,
// NEGX / -1 = NEGX and NEGX // -1 = 0, as the Propeller computes them.
constexpr long SPIN_DIV(long a, long b) {
    long x = spin_rt::S32(a), y = spin_rt::S32(b);
    if (y == 0) return 0;
    if (y == -1) return spin_rt::Sx32(0u - spin_rt::U32(x));
    return x / y;
}
constexpr long SPIN_MOD(long a, long b) {
    long x = spin_rt::S32(a), y = spin_rt::S32(b);
    if (y == 0 || y == -1) return 0;
    return x % y;
}

// The comparisons as values, for the compare-assign forms: TRUE is -1.
constexpr long SPIN_EQ(long a, long b) { return a == b ? -1 : 0; }
constexpr long SPIN_NE(long a, long b) { return a != b ? -1 : 0; }
constexpr long SPIN_LT(long a, long b) { return a < b ? -1 : 0; }
constexpr long SPIN_GT(long a, long b) { return a > b ? -1 : 0; }
constexpr long SPIN_LE(long a, long b) { return a <= b ? -1 : 0; }
constexpr long SPIN_GE(long a, long b) { return a >= b ? -1 : 0; }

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
    long v;
    template <class T>
    constexpr Value(const T& x) : v(static_cast<long>(x)) {}
};
struct Operands {
    long a, b;
    constexpr Operands(Value x, Value y) : a(x.v), b(y.v) {}
};
}  // namespace spin_rt
constexpr long SPIN_SEQ(long (*op)(long, long), spin_rt::Operands v) { return op(v.a, v.b); }

// The operators C++ writes in place, as functions for SPIN_SEQ.
constexpr long SPIN_ADD(long a, long b) { return a + b; }
constexpr long SPIN_SUB(long a, long b) { return a - b; }
constexpr long SPIN_MUL(long a, long b) { return a * b; }
constexpr long SPIN_BITAND(long a, long b) { return a & b; }
constexpr long SPIN_BITOR(long a, long b) { return a | b; }
constexpr long SPIN_BITXOR(long a, long b) { return a ^ b; }

// "a and b", "a or b" whose right operand has an effect: both are evaluated,
// left to right (the braced list SPIN_AND({a, b}) sequences them), and the
// result is TRUE (-1) or FALSE (0).
namespace spin_rt {
struct Both {
    bool a, b;
    constexpr Both(Value x, Value y) : a(x.v != 0), b(y.v != 0) {}
};
}  // namespace spin_rt
constexpr long SPIN_AND(spin_rt::Both v) { return v.a && v.b ? -1 : 0; }
constexpr long SPIN_OR(spin_rt::Both v) { return v.a || v.b ? -1 : 0; }

// x~ and x~~ inside an expression: the old value, then x is cleared or set.
template <class V>
inline long POST_CLEAR(V&& v) {
    long old = static_cast<long>(v);
    v = 0;
    return old;
}
template <class V>
inline long POST_SET(V&& v) {
    long old = static_cast<long>(v);
    v = -1;
    return old;
}

// ~x and ~~x inside an expression: x is sign-extended in place and that value
// is the result.
template <class V>
inline long SEXB_SET(V&& v) {
    long x = SEXB(static_cast<long>(v));
    v = x;
    return x;
}
template <class V>
inline long SEXW_SET(V&& v) {
    long x = SEXW(static_cast<long>(v));
    v = x;
    return x;
}

// x op= y inside an expression where C++ has no such operator: x := op(x, y),
// and the result is the value stored. `op` is one of the functions above or an
// operator function (SHR, ROL, LIM_MAX, ...). The target is named once, so it
// is evaluated once.
template <class V>
inline long SPIN_ASSIGN(V&& v, long (*op)(long, long), long y) {
    long x = op(static_cast<long>(v), y);
    v = x;
    return x;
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

constexpr std::uint32_t RandSeed(long v) { return U32(v) ? U32(v) : 1u; }

constexpr long RandForward(long v) {
    std::uint32_t x = RandSeed(v);
    for (int i = 0; i < 32; i++) x = (x >> 1) | (Parity32(x & 0x17u) << 31);
    return Sx32(x);
}

constexpr long RandReverse(long v) {
    std::uint32_t x = RandSeed(v);
    for (int i = 0; i < 32; i++) x = (x << 1) | Parity32(x & 0x8000000Bu);
    return Sx32(x);
}

// The next value goes back into x, unless x takes no assignment (a read-only
// register such as cnt, ?cnt being the usual seed): then it is only the result.
// x is anything readable as a value: a long, byte or word variable, a memory
// view, a register or field, a wrapper type that converts to an integer.
template <class V>
inline long RandStep(V&& x, long next) {
    if constexpr (std::is_assignable_v<V&, long>) {
        x = next;
        return static_cast<long>(x);  // what the variable holds (a byte: the low byte)
    } else {
        return next;
    }
}

}  // namespace spin_rt

template <class V>
inline long RAND_FWD(V&& x) {
    return spin_rt::RandStep(x, spin_rt::RandForward(static_cast<long>(x)));
}

template <class V>
inline long RAND_REV(V&& x) {
    return spin_rt::RandStep(x, spin_rt::RandReverse(static_cast<long>(x)));
}

// ---------------------------------------------------------------------------
// Hub memory. Cogs are host threads (spin_host.h) sharing the object's VAR and
// DAT data and whatever memory an address reaches, as the chip's cogs share the
// hub. Every access to hub memory is atomic, so that an optimising compiler
// neither keeps a variable in a register across a wait loop nor drops the
// loop, and ordered: loads acquire, stores release. So a cog that reads a
// value another cog stored also sees every store that cog made before it, as
// on the chip, where the hub serves the cogs one at a time. A compound
// assignment is a load and then a store, two hub accesses as on the chip.
// Defining SPINXLAT_HUB_SEQ_CST before spin.h makes every access sequentially
// consistent instead (README.md says when that matters).
//
// VAR members and DAT variables are declared hub_long, hub_word and hub_byte
// (Hub below); the memory views (Ref below) and the fills, moves and string
// functions go through the same atomic element accesses, so a view and a
// variable see each other whatever their sizes.
#if !defined(__GNUC__)
#error "spin.h needs the __atomic builtins of g++ or clang++"
#endif

namespace spin_rt {

#ifdef SPINXLAT_HUB_SEQ_CST
inline constexpr int kHubLoad = __ATOMIC_SEQ_CST;
inline constexpr int kHubStore = __ATOMIC_SEQ_CST;
#else
inline constexpr int kHubLoad = __ATOMIC_ACQUIRE;
inline constexpr int kHubStore = __ATOMIC_RELEASE;
#endif

// The element types as a view reaches them: they may alias memory of any type
// (a LONG view of a byte array, a BYTE view of a long).
template <class T>
struct Cell;
template <>
struct Cell<byte> { typedef unsigned char __attribute__((may_alias)) type; };
template <>
struct Cell<word> { typedef word __attribute__((may_alias)) type; };
template <>
struct Cell<long> { typedef long __attribute__((may_alias)) type; };

// One element of type T at p, of any alignment: a single atomic access when p
// is aligned to the element's size, else one atomic access per byte.
template <class T>
inline bool Aligned(const unsigned char* p) {
    return reinterpret_cast<std::uintptr_t>(p) % sizeof(T) == 0;
}

template <class T>
inline T LoadAt(const unsigned char* p) {
    if (Aligned<T>(p)) return __atomic_load_n(reinterpret_cast<const typename Cell<T>::type*>(p), kHubLoad);
    unsigned char bytes[sizeof(T)];
    for (std::size_t i = 0; i < sizeof bytes; i++) bytes[i] = __atomic_load_n(p + i, kHubLoad);
    T v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

template <class T>
inline void StoreAt(unsigned char* p, T v) {
    if (Aligned<T>(p)) {
        __atomic_store_n(reinterpret_cast<typename Cell<T>::type*>(p), v, kHubStore);
        return;
    }
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof bytes);
    for (std::size_t i = 0; i < sizeof bytes; i++) __atomic_store_n(p + i, bytes[i], kHubStore);
}

// The value and assignment operators of one hub element of type T, shared by
// the variables (Hub) and the views (Ref): Derived reads with Get() and stores
// with Set(). Reads give a T (byte and word unsigned), stores truncate to T;
// every compound form and ++/-- reads and then stores. Arithmetic of + - * <<
// wraps, as it would on a T variable compiled with -fwrapv; divisors and shift
// counts follow C++.
template <class Derived, class T>
class HubOperators {
public:
    operator T() const { return static_cast<const Derived&>(*this).Get(); }

    Derived& operator=(long v) {
        Self().Set(static_cast<T>(v));
        return Self();
    }
    Derived& operator+=(long v) { return Apply([v](T x) { return Wrap(UL(x) + UL(v)); }); }
    Derived& operator-=(long v) { return Apply([v](T x) { return Wrap(UL(x) - UL(v)); }); }
    Derived& operator*=(long v) { return Apply([v](T x) { return Wrap(UL(x) * UL(v)); }); }
    Derived& operator/=(long v) { return Apply([v](T x) { return x / v; }); }
    Derived& operator%=(long v) { return Apply([v](T x) { return x % v; }); }
    Derived& operator&=(long v) { return Apply([v](T x) { return x & v; }); }
    Derived& operator|=(long v) { return Apply([v](T x) { return x | v; }); }
    Derived& operator^=(long v) { return Apply([v](T x) { return x ^ v; }); }
    Derived& operator<<=(long v) { return Apply([v](T x) { return Wrap(UL(x) << v); }); }
    Derived& operator>>=(long v) { return Apply([v](T x) { return x >> v; }); }
    Derived& operator++() { return *this += 1; }
    Derived& operator--() { return *this -= 1; }
    T operator++(int) { return Update([](T x) { return Wrap(UL(x) + 1u); }); }
    T operator--(int) { return Update([](T x) { return Wrap(UL(x) - 1u); }); }

protected:
    HubOperators() = default;

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    static unsigned long UL(long v) { return static_cast<unsigned long>(v); }
    static long Wrap(unsigned long u) { return FromUL(u); }
    // Stores step(old), computed in long; gives the old value.
    template <class F>
    T Update(F step) {
        T old = Self().Get();
        Self().Set(static_cast<T>(step(old)));
        return old;
    }
    template <class F>
    Derived& Apply(F step) {
        Update(step);
        return Self();
    }
};

// A VAR member or DAT variable: a T that every cog reads and writes atomically.
// Same size and alignment as T, so arrays, addresses taken of it and views over
// it work as on the plain type; constexpr from a value, so DAT initialisers
// stay constant initialisation; zero in a value-initialised object. A hub
// variable assigned from one copies the value.
template <class T>
class Hub : public HubOperators<Hub<T>, T> {
public:
    Hub() = default;
    constexpr Hub(T v) : v_(v) {}
    Hub(const Hub& o) : v_(o.Get()) {}
    using HubOperators<Hub, T>::operator=;
    Hub& operator=(const Hub& o) {
        Set(o.Get());
        return *this;
    }

    T Get() const { return __atomic_load_n(&v_, kHubLoad); }
    void Set(T v) { __atomic_store_n(&v_, v, kHubStore); }

private:
    T v_;
};

}  // namespace spin_rt

typedef spin_rt::Hub<long> hub_long;
typedef spin_rt::Hub<word> hub_word;
typedef spin_rt::Hub<byte> hub_byte;
static_assert(sizeof(hub_long) == sizeof(long) && alignof(hub_long) == alignof(long), "hub_long is a long");
static_assert(sizeof(hub_word) == sizeof(word) && alignof(hub_word) == alignof(word), "hub_word is a word");
static_assert(sizeof(hub_byte) == sizeof(byte) && alignof(hub_byte) == alignof(byte), "hub_byte is a byte");

// ---------------------------------------------------------------------------
// Memory views. BYTE(p), WORD(p) and LONG(p) view the memory at p, an address
// held in a long or a pointer, as bytes, words or host longs. The view reads and
// writes its first element; view[i] is element i. No alignment is needed and
// any object may be viewed; every access is a hub access (see above).
namespace spin_rt {

template <class T>
class Ref;

// An address as generated code hands it over: a long, a pointer, a hub
// variable holding one, or a value read through a view (long[long[p]]).
struct Address {
    unsigned char* p;
    Address(long a) : p(reinterpret_cast<unsigned char*>(static_cast<std::intptr_t>(a))) {}
    template <class T>
    Address(T* q)
        : p(static_cast<unsigned char*>(const_cast<void*>(static_cast<const volatile void*>(q)))) {}
    template <class T>
    Address(const Ref<T>& r) : Address(static_cast<long>(r.Get())) {}
    template <class T>
    Address(const Hub<T>& v) : Address(static_cast<long>(v.Get())) {}
};

// One element of type T at an address, with the operators of a hub element.
template <class T>
class Ref : public HubOperators<Ref<T>, T> {
public:
    explicit Ref(unsigned char* p) : p_(p) {}
    Ref(const Ref&) = default;
    using HubOperators<Ref, T>::operator=;
    // A view assigned from a view copies the value.
    Ref& operator=(const Ref& o) {
        Set(o.Get());
        return *this;
    }

    T Get() const { return LoadAt<T>(p_); }
    void Set(T v) const { StoreAt<T>(p_, v); }
    Ref operator[](long i) const { return Ref(p_ + i * static_cast<long>(sizeof(T))); }
    // The address of the element viewed, as a long: @byte[p][i] is &BYTE(p)[i].
    long operator&() const { return static_cast<long>(reinterpret_cast<std::intptr_t>(p_)); }

private:
    unsigned char* p_;
};

}  // namespace spin_rt

inline spin_rt::Ref<byte> BYTE(spin_rt::Address a) { return spin_rt::Ref<byte>(a.p); }
inline spin_rt::Ref<word> WORD(spin_rt::Address a) { return spin_rt::Ref<word>(a.p); }
inline spin_rt::Ref<long> LONG(spin_rt::Address a) { return spin_rt::Ref<long>(a.p); }

// ---------------------------------------------------------------------------
// repeat v from a to b step s, written
//     v = a; do { body } while(repeat_from(v, a, b, s));
// After each pass: v += s when a =< b, else v -= s (32-bit, wrapping); the loop
// goes on while v lies within [min(a, b), max(a, b)]. So v ends on the first
// value outside, a negative step leaves after one pass and step 0 never ends.
// v may be a long, byte or word variable or a memory view.
template <class V>
inline long repeat_from(V&& v, long a, long b, long s) {
    long from = spin_rt::S32(a), to = spin_rt::S32(b);
    std::uint32_t cur = spin_rt::U32(static_cast<long>(v));
    long next = spin_rt::Sx32(from <= to ? cur + spin_rt::U32(s) : cur - spin_rt::U32(s));
    v = next;
    long lo = from <= to ? from : to, hi = from <= to ? to : from;
    return next >= lo && next <= hi;
}

// A case whose labels are not distinct constants is an if / else-if chain over
// its value, held once in spin_case: spin_case_in tests a range label, whose
// bounds may come in either order (9..7).
inline bool spin_case_in(long value, long a, long b) {
    long v = spin_rt::S32(value), x = spin_rt::S32(a), y = spin_rt::S32(b);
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
inline thread_local long abort_value = 0;  // the value of the abort under way
inline thread_local bool abort_pending = false;  // spin_abort jumped, abort_value holds the value

// A trap: the call runs under a trap of its own; the value is the abort value,
// or the call's result when nothing aborted. The enclosing trap's buffer is
// saved before and restored after, whether the call returns or aborts, so an
// abort after the trap has finished reaches the enclosing trap, and traps nest
// to any depth.
template <class F>
inline long Trap(F&& call) {
    jmp_buf outer;
    std::memcpy(outer, envbuf, sizeof outer);
    int depth = trap_depth;
    trap_depth = depth + 1;
    volatile long value = 0;
    int jumped = setjmp(envbuf);
    if (jumped == 0) {
        value = call();
    } else {
        // A direct longjmp(envbuf, v) passes its value through int.
        value = abort_pending ? abort_value : jumped;
        abort_pending = false;
    }
    trap_depth = depth;
    std::memcpy(envbuf, outer, sizeof outer);
    return value;
}

// An abort that no trap of the main program catches ends the program: a
// message on standard error, status 1.
[[noreturn]] inline void Uncaught(long value) {
    std::fprintf(stderr, "spin: abort %ld reached no trap; the program ends\n", value);
    std::fflush(nullptr);
    std::_Exit(1);
}

// A cog's top method runs under this trap: an abort that nothing else catches
// ends the cog, as in Spin, with a message on standard error.
template <class F>
inline void TopTrap(F&& work) {
    bool returned = false;
    long aborted = Trap([&]() -> long {
        work();
        returned = true;
        return 0;
    });
    if (!returned) std::fprintf(stderr, "spin: abort %ld reached no trap; the cog ends\n", aborted);
}

}  // namespace spin_rt

[[noreturn]] inline void spin_abort(long value) {
    if (spin_rt::trap_depth <= 0) spin_rt::Uncaught(value);
    spin_rt::abort_value = value;
    spin_rt::abort_pending = true;
    longjmp(envbuf, 1);
}

#define SPIN_TRAP(call) (::spin_rt::Trap([&]() -> long { return static_cast<long>(call); }))

// ---------------------------------------------------------------------------
// Built-in methods, in Spin's argument orders. Addresses are longs or pointers;
// a count of 0 or less does nothing. WORD units are 2 bytes, LONG units are
// host longs (sizeof(long) bytes), as the LONG view reads them. Every unit is
// read and written as a hub access of its size, as the chip's interpreter
// moves them one at a time, so other cogs may use the memory meanwhile.
namespace spin_rt {

template <class T>
inline void FillUnits(Address dest, long value, long count) {
    for (long i = 0; i < count; i++) StoreAt<T>(dest.p + i * static_cast<long>(sizeof(T)), static_cast<T>(value));
}

// Copies as memmove does: from the end when dest lies above src, so the areas
// may overlap.
template <class T>
inline void MoveUnits(Address dest, Address src, long count) {
    const long n = static_cast<long>(sizeof(T));
    if (reinterpret_cast<std::uintptr_t>(dest.p) < reinterpret_cast<std::uintptr_t>(src.p))
        for (long i = 0; i < count; i++) StoreAt<T>(dest.p + i * n, LoadAt<T>(src.p + i * n));
    else
        for (long i = count; i-- > 0;) StoreAt<T>(dest.p + i * n, LoadAt<T>(src.p + i * n));
}

}  // namespace spin_rt

inline void bytefill(spin_rt::Address dest, long value, long count) {
    spin_rt::FillUnits<byte>(dest, value, count);
}

inline void wordfill(spin_rt::Address dest, long value, long count) {
    spin_rt::FillUnits<word>(dest, value, count);
}

inline void longfill(spin_rt::Address dest, long value, long count) {
    spin_rt::FillUnits<long>(dest, value, count);
}

inline void bytemove(spin_rt::Address dest, spin_rt::Address src, long count) {
    spin_rt::MoveUnits<byte>(dest, src, count);
}

inline void wordmove(spin_rt::Address dest, spin_rt::Address src, long count) {
    spin_rt::MoveUnits<word>(dest, src, count);
}

inline void longmove(spin_rt::Address dest, spin_rt::Address src, long count) {
    spin_rt::MoveUnits<long>(dest, src, count);
}

// The length of the zero-terminated string at the address.
inline long strsize(spin_rt::Address s) {
    long n = 0;
    while (spin_rt::LoadAt<byte>(s.p + n) != 0) n++;
    return n;
}

// TRUE (-1) when the two zero-terminated strings are equal, else FALSE (0).
inline long strcomp(spin_rt::Address a, spin_rt::Address b) {
    for (long i = 0;; i++) {
        byte x = spin_rt::LoadAt<byte>(a.p + i);
        if (x != spin_rt::LoadAt<byte>(b.p + i)) return FALSE;
        if (x == 0) return TRUE;
    }
}

// ---------------------------------------------------------------------------
// lookup, lookupz, lookdown, lookdownz. "lookupz(i: a, b..c, "xy")" is written
// lookupz(i, a, spin_range(b, c), 'x', 'y'): the index or value first, then the
// list. An item is a value or a spin_range; a range stands for every value from
// its first to its last in written order (5..1 is 5, 4, 3, 2, 1). Values are
// taken as 32 bits. spin_range also selects bit fields of the registers
// (spin_host.h), and "case a..b:" is a C++ case range, not a spin_range.
struct spin_range {
    long first, last;
    constexpr spin_range(long a, long b) : first(a), last(b) {}
};

namespace spin_rt {

// The walk over the list: pos counts the values passed so far.
struct LookWalk {
    long long pos = 0;
    long long want = 0;  // lookup: the 1-based position sought; lookdown: the value
    long long found = 0;
};

template <class T>
constexpr long ItemValue(const T& x) {
    if constexpr (std::is_same_v<T, char>)  // a character of a string: a byte 0..255
        return static_cast<unsigned char>(x);
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return Sx32(static_cast<std::uint32_t>(x));
    else
        return S32(static_cast<long>(x));  // views, registers
}

constexpr long long RangeCount(spin_range r) {
    long long a = S32(r.first), b = S32(r.last);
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
        long long a = S32(r.first), b = S32(r.last);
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
    long long a = S32(r.first), b = S32(r.last);
    long long lo = a <= b ? a : b, hi = a <= b ? b : a;
    if (w.found == 0 && w.want >= lo && w.want <= hi)
        w.found = w.pos + (w.want >= a ? w.want - a : a - w.want) + 1;
    w.pos += RangeCount(r);
}

template <class... Items>
constexpr long Lookup(long long position, const Items&... items) {
    LookWalk w;
    w.want = position;
    (LookupItem(w, items), ...);
    return static_cast<long>(w.found);
}

template <class... Items>
constexpr long Lookdown(long value, const Items&... items) {
    LookWalk w;
    w.want = S32(value);
    (LookdownItem(w, items), ...);
    return static_cast<long>(w.found);
}

}  // namespace spin_rt

// lookup(i, list...): the i-th item (1-based), 0 when i is out of range.
template <class... Items>
constexpr long lookup(long index, const Items&... items) {
    return spin_rt::Lookup(spin_rt::S32(index), items...);
}

// lookupz(i, list...): the same, 0-based.
template <class... Items>
constexpr long lookupz(long index, const Items&... items) {
    long i = spin_rt::S32(index);
    return i < 0 ? 0 : spin_rt::Lookup(static_cast<long long>(i) + 1, items...);
}

// lookdown(v, list...): the 1-based position of the first item equal to v, 0 when absent.
template <class... Items>
constexpr long lookdown(long value, const Items&... items) {
    return spin_rt::Lookdown(value, items...);
}

// lookdownz(v, list...): the 0-based position, and 0 when absent (as in Spin).
template <class... Items>
constexpr long lookdownz(long value, const Items&... items) {
    long n = spin_rt::Lookdown(value, items...);
    return n > 0 ? n - 1 : 0;
}

// The Propeller's registers, clock, cogs and locks on a host.
#include "spin_host.h"

#endif  // SPINXLAT_SPIN_H
