// spin_hub.h - the hub memory of a translated program, included by spin.h.
//
// A program has ONE hub, a byte array inside the runtime laid out as the
// chip's: 64 KiB, RAM $0000-$7FFF (long[0] holds clkfreq, byte[4] the clock
// register), ROM $8000-$FFFF (the log, antilog and sine tables; the font and
// the boot code read 0; stores into ROM are ignored). Every access takes its
// address modulo the hub's size (HubAddress), as the chip's hub decodes 16
// address bits: word[$FFFF_F000] is word[$F000], byte[-1] is byte[$FFFF].
// What a program keeps in the hub (VAR, DAT, strings, frames, stacks) must fit
// the 32 KiB of RAM, as on the chip; SPINXLAT_HUB_BYTES gives host programs
// that outgrow it a larger hub (RAM again from $10000), addresses then taken
// modulo its size. A hub address is an int32_t offset into the hub. Every
// object whose methods take addresses lives in the hub (spin_host::New); the
// VAR members and DAT data are hub_long/word/byte variables and
// hub_longs/words/bytes arrays; BYTE/WORD/LONG view any hub address; frames
// put a method's result, parameters and locals on the running cog's stack in
// the hub when the method takes their address or has a local array.
//
// Every hub access is atomic, so that an optimising compiler neither keeps a
// variable in a register across a wait loop nor drops the loop, and ordered:
// loads acquire, stores release. So a cog that reads a value another cog
// stored also sees every store that cog made before it, as on the chip, where
// the hub serves the cogs one at a time. A compound assignment is a load and
// then a store, two hub accesses as on the chip. Defining SPINXLAT_HUB_SEQ_CST
// before spin.h makes every access sequentially consistent instead. Variables,
// views, fills, moves and string functions go through the same element
// accesses, so a view and a variable see each other whatever their sizes.
//
// A word or long access at an address that is not a multiple of its size
// reaches the aligned element below it (long[1] is long[0]), as the chip's hub
// does; the address itself keeps its low bits (@long[1][1] is 5).
//
// Faults: an address taken of memory outside the hub, a frame that does not
// fit its cog's stack, a program whose data does not fit the hub's RAM: one
// line "spin: ..." on standard error and exit status 1. A program never
// writes outside the hub.
#ifndef SPINXLAT_SPIN_HUB_H
#define SPINXLAT_SPIN_HUB_H

#include "spin.h"

#include <atomic>
#include <cstdarg>
#include <mutex>
#include <new>
#include <vector>

#if !defined(__GNUC__)
#error "spin.h needs the __atomic builtins of g++ or clang++"
#endif

#ifndef SPINXLAT_HUB_BYTES
#define SPINXLAT_HUB_BYTES (64 * 1024)
#endif
// The hub stack of every thread that cognew did not start, besides cog 0's.
#ifndef SPINXLAT_STACK_BYTES
#define SPINXLAT_STACK_BYTES 4096
#endif

namespace spin_rt {

// ---------------------------------------------------------------------------
// The layout.
inline constexpr std::uint32_t kHubBytes = SPINXLAT_HUB_BYTES;
inline constexpr std::uint32_t kRomStart = 0x8000, kRomEnd = 0x10000;
inline constexpr std::uint32_t kLogTable = 0xC000, kAntilogTable = 0xD000, kSineTable = 0xE000;
inline constexpr std::uint32_t kFirstFree = 0x0010;  // after clkfreq, the clock register and the chip's pointers
inline constexpr std::uint32_t kStackBytes = SPINXLAT_STACK_BYTES;
inline constexpr std::uint32_t kRamBytes = kHubBytes - (kRomEnd - kRomStart) - kFirstFree;  // what programs may use
static_assert(kHubBytes >= kRomEnd && kHubBytes <= 0x40000000u && (kHubBytes & (kHubBytes - 1)) == 0,
              "SPINXLAT_HUB_BYTES: a power of two from 64 KiB (the chip's hub) to 1 GiB");
static_assert(kStackBytes >= 64 && kStackBytes % 4 == 0 && kStackBytes <= kRamBytes / 2,
              "SPINXLAT_STACK_BYTES: a multiple of 4, at most half the hub's RAM");

alignas(64) inline unsigned char hub[kHubBytes];

// The hub address that an access at address a reaches: a modulo the hub's
// size, as the chip's hub takes the low 16 bits of an address. Every access of
// the hub by Spin code goes through it (views, hub arrays and frames indexed
// past their ends, fills, moves, strings, the console stand-ins).
constexpr std::uint32_t HubAddress(std::uint32_t a) { return a & (kHubBytes - 1); }

// ---------------------------------------------------------------------------
// Faults.
// One line "spin: <what happened>" on standard error, then exit status 1 at
// once (other cogs may still run: no static destructor runs under them).
[[noreturn]] inline void HubFault(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline void HubFault(const char* format, ...) {
    std::fflush(nullptr);
    std::va_list args;
    va_start(args, format);
    std::fputs("spin: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
    std::_Exit(1);
}

constexpr const char* UnitName(std::uint32_t size) {
    return size == 1 ? "byte" : size == 2 ? "word" : "long";
}

// The host memory of hub address a, taken modulo the hub's size.
inline unsigned char* HubPtr(std::uint32_t a) { return hub + HubAddress(a); }

// The hub address of host memory, which must lie in the hub.
inline std::uint32_t HubOffset(const volatile void* p) {
    std::uintptr_t d = reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(hub);
    if (__builtin_expect(d >= kHubBytes, 0))
        HubFault("the address of memory outside the hub was taken (an object not made by spin_host::New?)");
    return static_cast<std::uint32_t>(d);
}

// Unit i of the units of T that start at p in the hub: the hub address
// computed in 32 bits, as on the chip, then taken modulo the hub's size.
template <class T>
inline unsigned char* HubStep(const volatile void* p, int32_t i) {
    return HubPtr(HubOffset(p) + U32(i) * sizeof(T));
}

// ---------------------------------------------------------------------------
// One element: an atomic access of its size at the aligned address at or
// below p. Stores into ROM are ignored.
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
struct Cell<int32_t> { typedef int32_t __attribute__((may_alias)) type; };

template <class T>
inline typename Cell<T>::type* CellAt(const unsigned char* p) {
    std::uintptr_t u = reinterpret_cast<std::uintptr_t>(p) & ~static_cast<std::uintptr_t>(sizeof(T) - 1);
    return reinterpret_cast<typename Cell<T>::type*>(u);
}

template <class T>
inline T LoadAt(const unsigned char* p) {
    return __atomic_load_n(CellAt<T>(p), kHubLoad);
}

inline bool InRom(const unsigned char* p) {
    return reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(hub + kRomStart) <
           kRomEnd - kRomStart;
}

template <class T>
inline void StoreAt(unsigned char* p, T v) {
    if (__builtin_expect(InRom(p), 0)) return;
    __atomic_store_n(CellAt<T>(p), v, kHubStore);
}

// The element of type T at hub address a (modulo the hub's size).
template <class T>
inline T HubLoad(std::uint32_t a) {
    return LoadAt<T>(HubPtr(a));
}
template <class T>
inline void HubStore(std::uint32_t a, T v) {
    StoreAt<T>(HubPtr(a), v);
}

// A 32-bit result as the element type: modular for every size.
template <class T>
constexpr T Narrow(std::uint32_t u) {
    if constexpr (std::is_same_v<T, int32_t>) return Sx32(u);
    else return static_cast<T>(u);
}

// ---------------------------------------------------------------------------
// The value and assignment operators of one hub element of type T, shared by
// the variables (Hub) and the views (Ref): Derived reads with Get() and stores
// with Set(). Reads give a T (byte and word unsigned), stores truncate to T;
// every compound form and ++/-- reads and then stores. + - * << wrap at 32
// bits, as on an int32_t compiled with -fwrapv; / and % divide as Spin's / and
// // do (SPIN_DIV, SPIN_MOD: by 0 and -1 too); >> follows C++ (the translator
// writes Spin's logical shift as SHR); a shift count uses its low 5 bits.
template <class Derived, class T>
class HubOperators {
public:
    operator T() const { return static_cast<const Derived&>(*this).Get(); }

    Derived& operator=(int32_t v) {
        Self().Set(static_cast<T>(v));
        return Self();
    }
    Derived& operator+=(int32_t v) { return Apply([v](T x) { return U(x) + U32(v); }); }
    Derived& operator-=(int32_t v) { return Apply([v](T x) { return U(x) - U32(v); }); }
    Derived& operator*=(int32_t v) { return Apply([v](T x) { return U(x) * U32(v); }); }
    Derived& operator/=(int32_t v) { return Apply([v](T x) { return U32(SPIN_DIV(x, v)); }); }
    Derived& operator%=(int32_t v) { return Apply([v](T x) { return U32(SPIN_MOD(x, v)); }); }
    Derived& operator&=(int32_t v) { return Apply([v](T x) { return U(x) & U32(v); }); }
    Derived& operator|=(int32_t v) { return Apply([v](T x) { return U(x) | U32(v); }); }
    Derived& operator^=(int32_t v) { return Apply([v](T x) { return U(x) ^ U32(v); }); }
    Derived& operator<<=(int32_t v) { return Apply([v](T x) { return U(x) << Count5(v); }); }
    Derived& operator>>=(int32_t v) { return Apply([v](T x) { return U32(x >> Count5(v)); }); }
    Derived& operator++() { return *this += 1; }
    Derived& operator--() { return *this -= 1; }
    T operator++(int) { return Update([](T x) { return U(x) + 1u; }); }
    T operator--(int) { return Update([](T x) { return U(x) - 1u; }); }

protected:
    HubOperators() = default;

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    static std::uint32_t U(T x) { return static_cast<std::uint32_t>(x); }
    // Stores step(old), computed in 32 bits; gives the old value.
    template <class F>
    T Update(F step) {
        T old = Self().Get();
        Self().Set(Narrow<T>(step(old)));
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

typedef spin_rt::Hub<int32_t> hub_long;
typedef spin_rt::Hub<word> hub_word;
typedef spin_rt::Hub<byte> hub_byte;
static_assert(sizeof(hub_long) == 4 && alignof(hub_long) == alignof(int32_t), "hub_long is a long");
static_assert(sizeof(hub_word) == 2 && alignof(hub_word) == alignof(word), "hub_word is a word");
static_assert(sizeof(hub_byte) == 1 && alignof(hub_byte) == alignof(byte), "hub_byte is a byte");

// ---------------------------------------------------------------------------
// Memory views. BYTE(a), WORD(a) and LONG(a) view the hub at address a as
// bytes, words or longs (4 bytes on every host): the view reads and writes its
// first element, view[i] is element i (address a + i * size, computed in 32
// bits, modulo the hub's size), &view its hub address. The address is reduced
// where the view is made; the access itself then costs what a variable's does.
namespace spin_rt {

template <class T>
class Ref;

// An address as generated code hands it over: any integer, a hub variable or
// view or register holding one (long[long[p]]), or, for C++ callers, a
// pointer into the hub.
struct Address {
    std::uint32_t a;
    Address(int32_t v) : a(U32(v)) {}
    template <class T, std::enable_if_t<std::is_class_v<T> && std::is_convertible_v<const T&, int32_t>, int> = 0>
    Address(const T& v) : a(U32(static_cast<int32_t>(v))) {}
    template <class T>
    Address(T* p) : a(HubOffset(p)) {}
    // A C++ string literal is never in the hub: SPIN_STR("...") copies one there.
    Address(const char*) = delete;
};

// One element of type T in the hub, with the operators of a hub element.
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
    Ref operator[](int32_t i) const { return Ref(HubStep<T>(p_, i)); }
    // The hub address of the element viewed: @byte[p][i] is &BYTE(p)[i].
    int32_t operator&() const { return Sx32(HubOffset(p_)); }

private:
    unsigned char* p_;
};

}  // namespace spin_rt

inline spin_rt::Ref<byte> BYTE(spin_rt::Address a) { return spin_rt::Ref<byte>(spin_rt::HubPtr(a.a)); }
inline spin_rt::Ref<word> WORD(spin_rt::Address a) { return spin_rt::Ref<word>(spin_rt::HubPtr(a.a)); }
inline spin_rt::Ref<int32_t> LONG(spin_rt::Address a) { return spin_rt::Ref<int32_t>(spin_rt::HubPtr(a.a)); }

// ---------------------------------------------------------------------------
// Hub arrays: the VAR arrays and the DAT labels of more than one element. An
// aggregate of N hub elements, laid out as hub_long[N] etc., initialised as
// `= {1, 2, 3}` (the rest zero) or `= {}`. a[i] for i in 0..N-1 is element i
// itself; any other index reaches the hub next to the array (the next VAR
// member or DAT label, or before it for a negative index) through the hub
// address, as on the chip, modulo the hub's size.
namespace spin_rt {

template <class T, int N>
struct HubArray {
    static_assert(N > 0, "a hub array has at least one element");
    Hub<T> element[N];

    Ref<T> operator[](int32_t i) const {
        unsigned char* first = reinterpret_cast<unsigned char*>(const_cast<Hub<T>*>(element));
        if (__builtin_expect(U32(i) < static_cast<std::uint32_t>(N), 1)) return Ref<T>(first + i * sizeof(T));
        return Ref<T>(HubStep<T>(first, i));
    }
};

}  // namespace spin_rt

template <int N>
using hub_longs = spin_rt::HubArray<int32_t, N>;
template <int N>
using hub_words = spin_rt::HubArray<word, N>;
template <int N>
using hub_bytes = spin_rt::HubArray<byte, N>;
static_assert(sizeof(hub_longs<3>) == sizeof(hub_long[3]) && alignof(hub_longs<3>) == alignof(hub_long),
              "hub_longs<N> is laid out as hub_long[N]");
static_assert(sizeof(hub_bytes<3>) == 3 && sizeof(hub_words<3>) == 6, "hub arrays have no padding");

// ADDR(p): the hub address of what p points at (ADDR(&x) for a variable, ADDR(a)
// for a hub array or a plain array in the hub). Memory outside the hub is a
// fault. An int32_t is taken as a hub address already (ADDR(&LONG(p)[1])).
template <class T>
inline int32_t ADDR(T* p) {
    return spin_rt::Sx32(spin_rt::HubOffset(p));
}
template <class T, int N>
inline int32_t ADDR(const spin_rt::HubArray<T, N>& a) {
    return ADDR(a.element);
}
inline int32_t ADDR(int32_t a) { return a; }
int32_t ADDR(const char*) = delete;  // a string literal: SPIN_STR("...") is its hub copy

// ---------------------------------------------------------------------------
// Allocation. The hub's RAM is filled from both ends, as the chip fills it:
// the program's data (objects, DAT images, strings) from $0010 upward until
// cog 0 makes its first frame; cog 0's stack then grows from there into the
// free RAM, as the chip's stack runs from the end of the program towards the
// end of RAM, and what is placed after that (strings first evaluated later,
// objects made later, the stacks of other threads) comes from the end of RAM
// downward. The two ends never cross: a program that needs more RAM than the
// hub has stops with a message saying how much it needed. Nothing is given
// back (objects live as long as the program; the stacks of threads that end
// are kept for the next, see Frame). One atomic word holds both ends, so
// allocation is lock-free and works during static initialisation and from
// any thread. A hub larger than 64 KiB has RAM on both sides of the ROM;
// nothing placed overlaps the ROM.
namespace spin_rt {

inline constexpr std::uint32_t kRamEnd = kHubBytes == kRomEnd ? kRomStart : kHubBytes;

struct HubSpace {
    std::uint32_t low, high;  // the free RAM is [low, high), the ROM aside
    bool stack_open;          // cog 0's stack has the low end
};

constexpr std::uint64_t PackSpace(HubSpace s) {
    return (static_cast<std::uint64_t>(s.high) << 32) | (static_cast<std::uint64_t>(s.low) << 1) | s.stack_open;
}
constexpr HubSpace UnpackSpace(std::uint64_t v) {
    return HubSpace{static_cast<std::uint32_t>(v >> 1) & 0x7FFFFFFFu, static_cast<std::uint32_t>(v >> 32), (v & 1) != 0};
}

inline std::atomic<std::uint64_t> hub_space{PackSpace(HubSpace{kFirstFree, kRamEnd, false})};

constexpr bool OverlapsRom(std::uint64_t at, std::uint32_t size) { return at < kRomEnd && at + size > kRomStart; }

constexpr std::uint32_t FreeBytes(HubSpace s) {
    std::uint32_t n = s.high - s.low;
    return s.low <= kRomStart && s.high >= kRomEnd ? n - (kRomEnd - kRomStart) : n;
}

// The end of the run of RAM that holds address a (a itself in the ROM).
constexpr std::uint32_t RamEnd(std::uint32_t a) { return a < kRomStart ? kRomStart : a < kRomEnd ? a : kHubBytes; }

// Applies `change` to the two ends atomically; false (nothing changed) when
// change finds no room. `now` is the state it saw last.
template <class F>
inline bool ChangeSpace(F change, HubSpace& now) {
    std::uint64_t old = hub_space.load(std::memory_order_relaxed);
    for (;;) {
        now = UnpackSpace(old);
        if (!change(now)) return false;
        if (hub_space.compare_exchange_weak(old, PackSpace(now), std::memory_order_relaxed)) return true;
    }
}

inline bool PlaceLow(HubSpace& s, std::uint32_t size, std::uint32_t align, std::uint32_t& at) {
    std::uint64_t a = (s.low + static_cast<std::uint64_t>(align) - 1) & ~static_cast<std::uint64_t>(align - 1);
    if (OverlapsRom(a, size)) a = kRomEnd;
    if (a + size > s.high) return false;
    at = static_cast<std::uint32_t>(a);
    s.low = static_cast<std::uint32_t>(a + size);
    return true;
}

inline bool PlaceHigh(HubSpace& s, std::uint32_t size, std::uint32_t align, std::uint32_t& at) {
    if (size > s.high) return false;
    std::uint32_t a = (s.high - size) & ~(align - 1);
    if (OverlapsRom(a, size)) {
        if (size > kRomStart) return false;
        a = (kRomStart - size) & ~(align - 1);
    }
    if (a < s.low) return false;
    at = a;
    s.high = a;
    return true;
}

[[noreturn]] inline void HubFull(HubSpace s, std::uint32_t more) {
    HubFault("the hub's RAM is full: the program needs %u bytes of it, the hub has %u (SPINXLAT_HUB_BYTES sets a "
             "larger hub)",
             kRamBytes - FreeBytes(s) + more, kRamBytes);
}

inline std::uint32_t HubAlloc(std::uint32_t size, std::uint32_t align) {
    std::uint32_t at = 0;
    HubSpace now;
    bool placed = ChangeSpace(
        [&](HubSpace& s) { return s.stack_open ? PlaceHigh(s, size, align, at) : PlaceLow(s, size, align, at); },
        now);
    if (!placed) HubFull(now, size);
    return at;
}

// SPIN_STR: the copy of one string literal, made on its first evaluation.
inline int32_t HubString(const char* text, std::size_t size) {
    std::uint32_t at = HubAlloc(static_cast<std::uint32_t>(size), 1);
    std::memcpy(hub + at, text, size);
    return Sx32(at);
}

}  // namespace spin_rt

namespace spin_host {

// A value-initialised T placed in the hub (VAR members zero, default member
// initialisers applied), aligned to 4 at least; it is never destroyed. Every
// object whose methods take addresses of its VAR, or whose DAT is reached
// through addresses, must be made so.
template <class T>
inline T& New() {
    static_assert(alignof(T) <= 64, "spin_host::New: alignment above 64");
    constexpr std::uint32_t align = alignof(T) > 4 ? alignof(T) : 4;
    std::uint32_t at = spin_rt::HubAlloc(static_cast<std::uint32_t>(sizeof(T)), align);
    return *::new (static_cast<void*>(spin_rt::hub + at)) T();
}

}  // namespace spin_host

// SPIN_STR("text"): the hub address of a writable, zero-terminated copy of the
// literal, one per place it is written: every evaluation there gives the same
// address (a function-local static, initialised once even when several cogs
// get there at once).
#define SPIN_STR(text)                                                                          \
    ([]() -> int32_t {                                                                          \
        static_assert(std::is_array_v<std::remove_reference_t<decltype(text)>>,                 \
                      "SPIN_STR takes a string literal");                                        \
        static const int32_t spin_str_at = ::spin_rt::HubString(text, sizeof(text));            \
        return spin_str_at;                                                                     \
    }())

// ---------------------------------------------------------------------------
// The ROM tables, computed from their definitions (words, little-endian):
// log    $C000: round(log2(1 + i/2048) * 65536),      i = 0..2047;
// antilog $D000: round((2^(i/2048) - 1) * 65536),     i = 0..2047;
// sine   $E000: round(sin(i/2048 * pi/2) * 65535),    i = 0..2048.
// The font ($8000-$BFFF) and the boot code ($F004-$FFFF) read 0. long[0] and
// byte[4] start as 80 MHz and $6F (xtal1 + pll16x at 5 MHz), the host's clock
// until spin_host::RunProgram or clkset sets them. Filled by the first
// dynamic initialiser of every translation unit (an inline variable defined
// before anything that includes this header defines).
// The GCC builtins of the maths functions, so that this header declares no
// global names of <math.h> (sin, log, y0 ...), which a Spin program may use.
namespace spin_rt {

inline void PutRomWord(std::uint32_t table, std::uint32_t i, double value) {
    word w = static_cast<word>(__builtin_floor(value + 0.5));
    std::memcpy(hub + table + 2 * i, &w, 2);  // little-endian hosts, as the chip
}

inline bool FillRom() {
    const double pi = 3.14159265358979323846;
    for (std::uint32_t i = 0; i < 2048; i++) {
        double x = i / 2048.0;
        PutRomWord(kLogTable, i, __builtin_log2(1.0 + x) * 65536.0);
        PutRomWord(kAntilogTable, i, (__builtin_exp2(x) - 1.0) * 65536.0);
    }
    for (std::uint32_t i = 0; i <= 2048; i++) PutRomWord(kSineTable, i, __builtin_sin(i / 2048.0 * pi / 2) * 65535.0);
    int32_t freq = 80000000;
    std::memcpy(hub, &freq, 4);
    hub[4] = 0x6F;
    return true;
}

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the hub is little-endian, as the host must be");

inline const bool rom_filled = FillRom();

// ---------------------------------------------------------------------------
// Frames: a method whose result, parameters or locals have their address
// taken or are indexed, or whose locals include an array, keeps them as N
// consecutive longs on the running cog's stack in the hub:
//     spin_rt::Frame<3> spin_frame = {0, a, b};               // result, a, b
//     [[maybe_unused]] const spin_rt::FrameLongs b = spin_frame.From(2);
// zero-filled, then the initialisers in order; each name is the frame from its
// own long on: b[0] is b, b[1] the long after it, and an index past the frame
// reaches the hub beside it (the cog's stack, modulo the hub's size), as on
// the chip. The longs are given back when the frame goes out of scope; an
// abort caught by a trap restores the stack top the trap saw (Trap).
// A cog started by cognew/coginit uses the stack memory it was given
// (spin_host.h sets cog_stack). Cog 0 (the first other thread to make a
// frame, the main thread of a whole program) has the free RAM after the
// program's data, as on the chip: its stack grows into it frame by frame, and
// what is placed in the hub later comes from the end of RAM (HubAlloc). Every
// other thread takes a stack of SPINXLAT_STACK_BYTES from the hub at its first
// frame (a thread that ends leaves it to the next).
struct CogStack {
    std::uint32_t top, limit;  // limit 0: not yet taken
    int cog;                   // for the message
    bool grows = false;        // cog 0's: limit moves up into the free RAM
    std::uint32_t base = 0;    // the first long of a stack taken at a frame
};
inline thread_local CogStack cog_stack = {0, 0, 0};

struct StackPool {
    std::mutex m;
    std::vector<std::uint32_t> free;
};

inline StackPool& Stacks() {
    static StackPool* pool = new StackPool();  // never destroyed: threads may end after main
    return *pool;
}

// The stack a thread took, given back when the thread ends.
struct StackLease {
    std::uint32_t base = 0;
    bool held = false;
    ~StackLease() {
        if (!held) return;
        StackPool& p = Stacks();
        std::lock_guard<std::mutex> g(p.m);
        p.free.push_back(base);
    }
};

// Cog 0's stack: the low end of the free RAM, for the first thread that asks.
inline bool OpenStack(std::uint32_t& base) {
    HubSpace now;
    bool mine = ChangeSpace(
        [](HubSpace& s) {
            if (s.stack_open) return false;
            s.stack_open = true;
            return true;
        },
        now);
    base = (now.low + 3u) & ~3u;
    return mine;
}

inline void TakeThreadStack(CogStack& s) {
    std::uint32_t base;
    if (OpenStack(base)) {
        s = CogStack{base, base, 0, true, base};
        return;
    }
    thread_local StackLease lease;
    if (!lease.held) {
        StackPool& p = Stacks();
        std::unique_lock<std::mutex> g(p.m);
        if (!p.free.empty()) {
            lease.base = p.free.back();
            p.free.pop_back();
        } else {
            g.unlock();
            lease.base = HubAlloc(kStackBytes, 4);
        }
        lease.held = true;
    }
    s.top = s.base = lease.base;
    s.limit = lease.base + kStackBytes;
}

// Cog 0's stack reaches up to `end`, when the free RAM has it.
inline bool GrowStack(CogStack& s, std::uint32_t end) {
    HubSpace now;
    bool grown = ChangeSpace(
        [end](HubSpace& h) {
            if (end > h.high || end > RamEnd(h.low)) return false;
            if (end > h.low) h.low = end;
            return true;
        },
        now);
    if (grown) s.limit = end;
    return grown;
}

[[noreturn]] inline void FrameOverflow(const CogStack& s, int longs) {
    if (s.grows) {
        HubSpace now = UnpackSpace(hub_space.load(std::memory_order_relaxed));
        std::uint32_t room = now.high < RamEnd(s.top) ? now.high : RamEnd(s.top);
        HubFault("a frame of %u longs does not fit the stack of cog 0 (%u bytes of the hub's RAM left; "
                 "SPINXLAT_HUB_BYTES sets a larger hub)",
                 static_cast<unsigned>(longs), room > s.top ? room - s.top : 0);
    }
    HubFault("a frame of %u longs does not fit the stack of cog %u (%u bytes left)", static_cast<unsigned>(longs),
             static_cast<unsigned>(s.cog), s.limit > s.top ? s.limit - s.top : 0);
}

// The long at hub address a (modulo the hub's size) as a frame reaches it: a
// long of RAM, or in the ROM a copy that reads the ROM's value and drops
// stores, as the chip's ROM does.
inline int32_t& FrameLong(std::uint32_t a) {
    unsigned char* p = HubPtr(a & ~3u);
    if (__builtin_expect(InRom(p), 0)) {
        thread_local int32_t rom_long;
        rom_long = LoadAt<int32_t>(p);
        return rom_long;
    }
    return *reinterpret_cast<int32_t*>(p);
}

// A name of a frame: the frame from the name's long on.
struct FrameLongs {
    std::uint32_t at;  // the hub address of the name's long
    int32_t& operator[](int32_t i) const { return FrameLong(at + U32(i) * 4u); }
};

template <int N>
class Frame {
    static_assert(N > 0, "a frame has at least one long");

public:
    Frame() { Take(); }
    template <class... Values>
    Frame(const Values&... values) {
        static_assert(sizeof...(Values) <= N, "more initialisers than longs in the frame");
        Take();
        [[maybe_unused]] int32_t i = 0;
        (((*this)[i++] = static_cast<int32_t>(values)), ...);
    }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame() { cog_stack.top = saved_top_; }

    // Long i of the frame, or past its ends the hub beside it.
    int32_t& operator[](int32_t i) const { return FrameLong(at_ + U32(i) * 4u); }
    FrameLongs From(int32_t i) const { return FrameLongs{at_ + U32(i) * 4u}; }

private:
    void Take() {
        CogStack& s = cog_stack;
        if (__builtin_expect(s.limit == 0, 0)) TakeThreadStack(s);
        std::uint32_t at = (s.top + 3u) & ~3u;
        if (__builtin_expect(at > s.limit || s.limit - at < 4u * N, 0))
            if (!s.grows || !GrowStack(s, at + 4u * N)) FrameOverflow(s, N);
        saved_top_ = s.top;
        s.top = at + 4u * N;
        at_ = at;
        std::memset(hub + at, 0, 4u * N);
    }

    std::uint32_t at_;
    std::uint32_t saved_top_;
};

}  // namespace spin_rt

// The hub address of a frame's name (@x).
inline int32_t ADDR(const spin_rt::FrameLongs& x) { return spin_rt::Sx32(x.at); }

// ---------------------------------------------------------------------------
// Built-in methods, in Spin's argument orders, on hub addresses. A count of 0
// or less does nothing. Each unit's address is taken modulo the hub's size,
// so a fill or move that runs past the end of the hub goes on at its start, as
// on the chip. WORD units are 2 bytes and LONG units 4, each read and written
// as a hub access of its size, as the chip's interpreter moves them one at a
// time, so other cogs may use the memory meanwhile.
namespace spin_rt {

template <class T>
inline void FillUnits(Address dest, int32_t value, int32_t count) {
    for (int32_t i = 0; i < count; i++) HubStore<T>(dest.a + U32(i) * sizeof(T), static_cast<T>(value));
}

// Copies as memmove does: from the end when dest lies above src, so the areas
// may overlap.
template <class T>
inline void MoveUnits(Address dest, Address src, int32_t count) {
    if (count <= 0) return;
    const std::uint32_t n = sizeof(T);
    if (dest.a < src.a)
        for (std::uint32_t i = 0; i < U32(count); i++) HubStore<T>(dest.a + i * n, HubLoad<T>(src.a + i * n));
    else
        for (std::uint32_t i = U32(count); i-- > 0;) HubStore<T>(dest.a + i * n, HubLoad<T>(src.a + i * n));
}

// The length of the zero-terminated string at a, which may run on past the
// end of the hub at its start. The ROM holds zeros, so every string ends.
inline std::uint32_t StringSize(std::uint32_t a) {
    std::uint32_t n = 0;
    while (HubLoad<byte>(a + n) != 0) n++;
    return n;
}

}  // namespace spin_rt

inline void bytefill(spin_rt::Address dest, int32_t value, int32_t count) {
    spin_rt::FillUnits<byte>(dest, value, count);
}

inline void wordfill(spin_rt::Address dest, int32_t value, int32_t count) {
    spin_rt::FillUnits<word>(dest, value, count);
}

inline void longfill(spin_rt::Address dest, int32_t value, int32_t count) {
    spin_rt::FillUnits<int32_t>(dest, value, count);
}

inline void bytemove(spin_rt::Address dest, spin_rt::Address src, int32_t count) {
    spin_rt::MoveUnits<byte>(dest, src, count);
}

inline void wordmove(spin_rt::Address dest, spin_rt::Address src, int32_t count) {
    spin_rt::MoveUnits<word>(dest, src, count);
}

inline void longmove(spin_rt::Address dest, spin_rt::Address src, int32_t count) {
    spin_rt::MoveUnits<int32_t>(dest, src, count);
}

// The length of the zero-terminated string at the address.
inline int32_t strsize(spin_rt::Address s) { return spin_rt::Sx32(spin_rt::StringSize(s.a)); }

// TRUE (-1) when the two zero-terminated strings are equal, else FALSE (0):
// byte by byte up to the first difference or the end of both.
inline int32_t strcomp(spin_rt::Address a, spin_rt::Address b) {
    for (std::uint32_t i = 0;; i++) {
        byte x = spin_rt::HubLoad<byte>(a.a + i);
        if (x != spin_rt::HubLoad<byte>(b.a + i)) return FALSE;
        if (x == 0) return TRUE;
    }
}

#endif  // SPINXLAT_SPIN_HUB_H
