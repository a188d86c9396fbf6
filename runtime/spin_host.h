// spin_host.h - the Propeller 1's registers, clock, cogs and locks on a host.
//
// Included by spin.h. Generated code names the built-ins as the Propeller has
// them (cnt, clkfreq, outa[pin], waitcnt, cognew, lockset, ...); this layer
// gives them a host meaning:
// - the clock: cnt counts ticks at clkfreq from std::chrono::steady_clock;
// - cogs are host threads (ids 1 to 7; the program's main thread is cog 0),
//   sharing hub memory as cogs do on the chip (every access atomic, see spin.h);
//   a cog started on assembly code runs in an emulated cog (spin_cog.cpp, which
//   a program compiles once), in the same table of eight cogs;
// - each cog has its own registers (dira, outa, ctra, ...); ina reads the host
//   pins (spin_pins.h): what the cogs drive, and elsewhere the input levels
//   that the host program sets (spin_host::SetInputs);
// - the eight locks are atomic bits.
// See README.md beside this file for what is and is not emulated. A program
// that uses cogs must be linked with the platform's thread library (-pthread;
// the CMake target spinxlat::runtime links Threads::Threads).
#ifndef SPINXLAT_SPIN_HOST_H
#define SPINXLAT_SPIN_HOST_H

#include "spin.h"
#include "spin_pins.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

namespace spin_rt {

// ---------------------------------------------------------------------------
// Host state: one record for the whole program, made on first use and never
// destroyed, so detached cog threads may still use it while the program ends.

// The cog registers in the order of their addresses $1F0..$1FF (spr[n] is n).
enum RegId {
    R_PAR, R_CNT, R_INA, R_INB, R_OUTA, R_OUTB, R_DIRA, R_DIRB,
    R_CTRA, R_CTRB, R_FRQA, R_FRQB, R_PHSA, R_PHSB, R_VCFG, R_VSCL, R_COUNT
};

struct CogSlot {
    // Atomic because other cogs read dira and outa to find the pin levels, and
    // a cog that starts or stops another clears its registers.
    std::atomic<std::uint32_t> reg[R_COUNT];
    std::atomic<std::uint64_t> phs_since[2];  // tick at which phsa/phsb were last brought up to date
    // Bumped whenever the cog is stopped or started: a thread whose generation
    // is no longer its slot's has been stopped and ends at its next runtime call.
    std::atomic<unsigned> generation;
    bool running;  // a cog thread owns the slot, or a stand-in holds it (guarded by HostState::m)
    bool held;     // running, but held by a host stand-in for a driver: no thread (guarded by m)
    bool assembly; // running an emulated assembly cog (spin_cog.cpp) (guarded by m)
    // An assembly cog's report: quiet when it has made no hub write, pin change
    // or cog/lock operation for a span of its clocks (the end of a program, see
    // WaitCogs); ended, the generation of its last run once its thread has
    // executed its last instruction.
    std::atomic<bool> quiet;
    std::atomic<unsigned> ended;
};

struct HostState {
    std::mutex m;                      // cog slots, lock allocation
    std::condition_variable cog_ended; // signalled when a slot becomes free
    CogSlot cog[8];
    std::atomic<std::uint32_t> inputs[2];  // levels of undriven pins, ports A and B
    std::atomic<unsigned> lock_bits;       // the eight lock states
    unsigned lock_taken;                   // allocated locks (guarded by m)
    std::atomic<int32_t> pin_wait_limit_ms;   // waitpeq/waitpne give up after this; < 0: never

    // The clock: ticks = base_ticks + (now - base_time) * freq.
    std::mutex clock_m;  // base_ticks, base_time and changes of freq
    std::uint64_t base_ticks;
    std::chrono::steady_clock::time_point base_time;
    std::atomic<std::uint32_t> freq;  // the tick rate; clkfreq reads long[0] of the hub

    HostState()
        : cog(), inputs(), lock_bits(0), lock_taken(0), pin_wait_limit_ms(-1), base_ticks(0),
          base_time(std::chrono::steady_clock::now()), freq(80000000u) {}
};

inline HostState& Host() {
    static HostState* host = new HostState();  // never destroyed, see above
    return *host;
}

// The cog the calling thread runs as. Threads that cognew/coginit did not start
// (the main thread, a host program's own threads) are cog 0.
struct CogSelf {
    int id = 0;
    unsigned generation = 0;
    bool cog_thread = false;
};

inline CogSelf& Self() {
    thread_local CogSelf self;
    return self;
}

// ---------------------------------------------------------------------------
// The clock.

inline std::uint64_t TicksAt(const HostState& h, std::chrono::steady_clock::time_point t) {
    using namespace std::chrono;
    auto ns = duration_cast<nanoseconds>(t - h.base_time).count();
    std::uint64_t n = ns > 0 ? static_cast<std::uint64_t>(ns) : 0;
    std::uint64_t f = h.freq.load(std::memory_order_relaxed);
    // Split at whole seconds so that the product cannot overflow 64 bits.
    return h.base_ticks + (n / 1000000000u) * f + (n % 1000000000u) * f / 1000000000u;
}

// The unwrapped tick count; cnt is its low 32 bits.
inline std::uint64_t Ticks() {
    HostState& h = Host();
    std::lock_guard<std::mutex> g(h.clock_m);
    return TicksAt(h, std::chrono::steady_clock::now());
}

// Goes on counting from the present tick at a new rate (clkset), first jumping
// forward until cnt reads `cnt_value` when jump is set; the count never goes back.
inline void RebaseClock(std::uint32_t new_freq, bool jump, std::uint32_t cnt_value) {
    HostState& h = Host();
    std::lock_guard<std::mutex> g(h.clock_m);
    auto now = std::chrono::steady_clock::now();
    std::uint64_t ticks = TicksAt(h, now);
    if (jump) ticks += static_cast<std::uint32_t>(cnt_value - static_cast<std::uint32_t>(ticks));
    h.base_ticks = ticks;
    h.base_time = now;
    h.freq.store(new_freq, std::memory_order_relaxed);
}

// waitcnt's compare: the ticks to wait from `now` until cnt reaches `target`.
// A target up to a quarter second of ticks behind counts as reached (a host
// thread can be late); any other target is waited for until cnt comes round to
// it, as on the chip, up to 2^32 - 1 ticks.
constexpr std::uint32_t WaitTicks(std::uint32_t target, std::uint32_t now, std::uint32_t freq) {
    std::uint32_t late = now - target;
    return late <= freq / 4 ? 0 : target - now;
}

// ---------------------------------------------------------------------------
// Stopping a cog: cogstop bumps the slot's generation; the thread notices at
// its next runtime call. A cog thread then ends its work (an exception caught
// where the thread started it, or a jump there when exceptions are off); cog 0
// (the main thread) waits until no cog runs any more and ends the program.
struct CogStopped {};

#if defined(__cpp_exceptions) || defined(__EXCEPTIONS)
#define SPINXLAT_HOST_EXCEPTIONS 1
#else
#define SPINXLAT_HOST_EXCEPTIONS 0
#endif

inline thread_local jmp_buf cog_exit;  // where a stopped cog thread jumps without exceptions

[[noreturn]] inline void EndMain();

// Whether the calling cog has been stopped (or restarted) since it started.
inline bool StopPending() {
    CogSelf& self = Self();
    return Host().cog[self.id].generation.load(std::memory_order_acquire) != self.generation;
}

inline void CheckStop() {
    if (!StopPending()) return;
    if (!Self().cog_thread) EndMain();
#if SPINXLAT_HOST_EXCEPTIONS
    throw CogStopped{};
#else
    longjmp(cog_exit, 1);
#endif
}

// ---------------------------------------------------------------------------
// Pins and counters.

// What ina/inb read: the level of each pin that some cog drives (dira set;
// high when any of those cogs has the outa bit set), else the host input.
inline std::uint32_t PinLevels(int port) {
    HostState& h = Host();
    if (port == 0) return spin_pins::PinLevelsReal(Self().id, Ticks());
    std::uint32_t driven = 0, high = 0;
    for (CogSlot& c : h.cog) {
        std::uint32_t dir = c.reg[R_DIRA + port].load(std::memory_order_acquire);
        driven |= dir;
        high |= dir & c.reg[R_OUTA + port].load(std::memory_order_acquire);
    }
    return high | (h.inputs[port].load(std::memory_order_relaxed) & ~driven);
}

// Counter modes whose phs gains frq on every clock whatever the pins do: PLL
// (1-3), NCO (4, 5), DUTY (6, 7) and LOGIC always (31). Modes that count pin
// conditions (8-30) do not count on a host.
constexpr bool CountsEveryClock(std::uint32_t ctr) {
    std::uint32_t mode = (ctr >> 26) & 31u;
    return (mode >= 1 && mode <= 7) || mode == 31;
}

// Brings phsa (k = 0) or phsb (k = 1) of a cog up to the present tick.
inline void SettleCounter(CogSlot& c, int k) {
    std::uint64_t now = Ticks();
    std::uint32_t ctr = c.reg[R_CTRA + k].load(std::memory_order_relaxed);
    if (CountsEveryClock(ctr)) {
        std::uint32_t frq = c.reg[R_FRQA + k].load(std::memory_order_relaxed);
        std::uint32_t phs = c.reg[R_PHSA + k].load(std::memory_order_relaxed);
        std::uint32_t elapsed =
            static_cast<std::uint32_t>(now - c.phs_since[k].load(std::memory_order_relaxed));
        c.reg[R_PHSA + k].store(phs + frq * elapsed, std::memory_order_relaxed);
    }
    c.phs_since[k].store(now, std::memory_order_relaxed);
}

inline CogSlot& OwnSlot() { return Host().cog[Self().id]; }

// Reads register r of the calling cog.
inline std::uint32_t ReadReg(int r) {
    CheckStop();
    CogSlot& c = OwnSlot();
    switch (r) {
    case R_CNT:
        // A time read from cnt is real time: the cog's pins go on from it
        // (see spin_pins::SetRealLag), so a line timed from it keeps its bits.
        spin_pins::SetRealLag(Self().id, 0);
        return static_cast<std::uint32_t>(Ticks());
    case R_INA: return PinLevels(0);
    case R_INB: return PinLevels(1);
    case R_PHSA:
    case R_PHSB: SettleCounter(c, r - R_PHSA); break;
    default: break;
    }
    return c.reg[r].load(std::memory_order_relaxed);
}

// Writes register r of the calling cog; par, cnt, ina and inb are read-only
// (a write through spr[] is ignored, as on the chip for Spin code).
inline void WriteReg(int r, std::uint32_t v) {
    CheckStop();
    CogSlot& c = OwnSlot();
    switch (r) {
    case R_PAR: case R_CNT: case R_INA: case R_INB: return;
    case R_CTRA: case R_FRQA: case R_PHSA: SettleCounter(c, 0); break;
    case R_CTRB: case R_FRQB: case R_PHSB: SettleCounter(c, 1); break;
    default: break;
    }
    // Release: memory a cog wrote before it changed a pin is seen by a cog
    // that reads the pin (ina, waitpeq), which loads with acquire.
    c.reg[r].store(v, std::memory_order_release);
    if (r >= R_CTRA && r <= R_PHSB) {  // the pins see the counter (spin_pins::SetPinCounter)
        int k = (r - R_CTRA) & 1;
        spin_pins::SetPinCounter(Self().id, k, c.reg[R_CTRA + k].load(std::memory_order_relaxed),
                                 c.reg[R_FRQA + k].load(std::memory_order_relaxed),
                                 c.reg[R_PHSA + k].load(std::memory_order_relaxed),
                                 c.phs_since[k].load(std::memory_order_relaxed));
    }
    if (r == R_OUTA || r == R_DIRA)
        spin_pins::SetPinOutputsReal(Self().id, c.reg[R_OUTA].load(std::memory_order_relaxed),
                                     c.reg[R_DIRA].load(std::memory_order_relaxed), Ticks());
}

// ---------------------------------------------------------------------------
// Register objects. outa is a Register: it reads as the 32-bit value, takes
// assignments and compound assignments, and outa[n] / outa[spin_range(a, b)]
// are fields of it. A field [n] is bit n mod 32; a field [a..b] holds bits
// min..max, with a as the most significant bit: bits in order for a >= b,
// reversed for a < b (outa[3..5] := %110 sets P3 and P4, clears P5).
struct Field {
    unsigned lo, width;
    bool reversed;
};

constexpr Field BitField(int32_t n) { return Field{Count5(n), 1, false}; }

constexpr Field RangeField(spin_range r) {
    unsigned a = Count5(r.first), b = Count5(r.last);
    return a >= b ? Field{b, a - b + 1, false} : Field{a, b - a + 1, true};
}

constexpr std::uint32_t FieldMask(const Field& f) {
    return f.width >= 32 ? 0xFFFFFFFFu : (1u << f.width) - 1u;
}

constexpr std::uint32_t ReverseLow(std::uint32_t v, unsigned width) {
    return Reverse32(v) >> (32 - width);
}

constexpr std::uint32_t FieldGet(std::uint32_t reg, const Field& f) {
    std::uint32_t v = (reg >> f.lo) & FieldMask(f);
    return f.reversed ? ReverseLow(v, f.width) : v;
}

constexpr std::uint32_t FieldPut(std::uint32_t reg, const Field& f, std::uint32_t v) {
    v &= FieldMask(f);
    if (f.reversed) v = ReverseLow(v, f.width);
    return (reg & ~(FieldMask(f) << f.lo)) | (v << f.lo);
}

// The assignment operators of a register or field, on its 32-bit value (+ - *
// << wrap at 32 bits; / % divide as Spin's / and // do, by 0 and -1 too; >>
// follows C++, as on an int32_t, arithmetic;
// a shift count uses its low 5 bits). Derived reads with Value() and writes with
// Put(). Read-only registers (par, cnt, ina, inb) get none of them: assigning
// to them does not compile, as Spin does not allow it.
template <class Derived, bool Writable>
class Assignable {
protected:
    Assignable() = default;
};

template <class Derived>
class Assignable<Derived, true> {
public:
    Derived& operator=(int32_t v) { return Store(v); }
    Derived& operator+=(int32_t v) { return Store(Sx32(Get() + U32(v))); }
    Derived& operator-=(int32_t v) { return Store(Sx32(Get() - U32(v))); }
    Derived& operator*=(int32_t v) { return Store(Sx32(Get() * U32(v))); }
    Derived& operator/=(int32_t v) { return Store(SPIN_DIV(Sx32(Get()), v)); }
    Derived& operator%=(int32_t v) { return Store(SPIN_MOD(Sx32(Get()), v)); }
    Derived& operator&=(int32_t v) { return Store(Sx32(Get() & U32(v))); }
    Derived& operator|=(int32_t v) { return Store(Sx32(Get() | U32(v))); }
    Derived& operator^=(int32_t v) { return Store(Sx32(Get() ^ U32(v))); }
    Derived& operator<<=(int32_t v) { return Store(Sx32(Get() << Count5(v))); }
    Derived& operator>>=(int32_t v) { return Store(Sx32(Get()) >> Count5(v)); }
    Derived& operator++() { return *this += 1; }
    Derived& operator--() { return *this -= 1; }
    int32_t operator++(int) { int32_t old = Sx32(Get()); *this += 1; return old; }
    int32_t operator--(int) { int32_t old = Sx32(Get()); *this -= 1; return old; }

protected:
    Assignable() = default;

private:
    std::uint32_t Get() const { return static_cast<const Derived*>(this)->Value(); }
    Derived& Store(int32_t v) {
        Derived& self = *static_cast<Derived*>(this);
        self.Put(U32(v));
        return self;
    }
};

// A bit or a bit field of a register.
template <bool Writable>
class RegField : public Assignable<RegField<Writable>, Writable> {
public:
    constexpr RegField(int reg, Field f) : reg_(reg), f_(f) {}
    RegField(const RegField&) = default;
    using Assignable<RegField, Writable>::operator=;
    // A field assigned from a field copies the value.
    RegField& operator=(const RegField& o) {
        static_assert(Writable, "this register is read-only in Spin");
        Put(o.Value());
        return *this;
    }

    std::uint32_t Value() const { return FieldGet(ReadReg(reg_), f_); }
    void Put(std::uint32_t v) { WriteReg(reg_, FieldPut(ReadReg(reg_), f_, v)); }
    operator int32_t() const { return Sx32(Value()); }

private:
    int reg_;
    Field f_;
};

// A whole register of the calling cog.
template <bool Writable>
class Register : public Assignable<Register<Writable>, Writable> {
public:
    constexpr explicit Register(int reg) : reg_(reg) {}
    Register(const Register&) = default;
    using Assignable<Register, Writable>::operator=;
    // A register assigned from a register copies the value.
    Register& operator=(const Register& o) {
        static_assert(Writable, "this register is read-only in Spin");
        Put(o.Value());
        return *this;
    }

    std::uint32_t Value() const { return ReadReg(reg_); }
    void Put(std::uint32_t v) { WriteReg(reg_, v); }
    operator int32_t() const { return Sx32(Value()); }

    RegField<Writable> operator[](int32_t bit) const { return RegField<Writable>(reg_, BitField(bit)); }
    RegField<Writable> operator[](spin_range r) const { return RegField<Writable>(reg_, RangeField(r)); }

private:
    int reg_;
};

// spr[n]: register $1F0 + (n & 15) of the calling cog.
struct SpecialRegisters {
    Register<true> operator[](int32_t n) const { return Register<true>(static_cast<int>(U32(n) & 15u)); }
};

// clkfreq and clkmode: read-only values, long[0] and byte[4] of the hub
// (RunProgram and clkset set them).
struct ClockValue {
    bool is_mode;
    operator int32_t() const {
        CheckStop();
        return is_mode ? LoadAt<byte>(hub + 4) : LoadAt<int32_t>(hub);
    }
};

// long[0] and byte[4] as the chip's boot leaves them.
inline void SetClockValues(std::uint32_t freq, std::uint32_t mode) {
    StoreAt<int32_t>(hub, Sx32(freq));
    StoreAt<byte>(hub + 4, static_cast<byte>(mode));
}

// ---------------------------------------------------------------------------
// Cogs.

// Clears a cog's registers for a start or a stop (a stopped cog drives no pins).
inline void ClearCog(CogSlot& c, std::uint32_t par, std::uint64_t now) {
    for (auto& r : c.reg) r.store(0, std::memory_order_relaxed);
    c.reg[R_PAR].store(par, std::memory_order_relaxed);
    for (auto& since : c.phs_since) since.store(now, std::memory_order_relaxed);
    spin_pins::ClearPinOutputs(static_cast<int>(&c - Host().cog), now ? now : Ticks());
}

// The hub stack a cog was given: from its address, stack_bytes long or (< 0,
// not known) up to the end of the RAM that holds it. One outside the RAM is
// empty: the cog's first frame is a fault.
inline CogStack GivenStack(std::uint32_t stack, int32_t stack_bytes, int id) {
    std::uint32_t ram_end = RamEnd(stack);
    std::uint64_t end = stack_bytes < 0 ? ram_end : stack + static_cast<std::uint64_t>(U32(stack_bytes));
    if (stack >= kHubBytes || end > ram_end || end == 0) return CogStack{kHubBytes, kHubBytes, id};
    return CogStack{stack, static_cast<std::uint32_t>(end), id};
}

// Waits until the assembly cog that ran slot c in generation `generation` has
// executed its last instruction, or the caller itself is stopped (two cogs
// that stop each other).
inline void WaitAssemblyEnded(CogSlot& c, unsigned generation) {
    while (c.ended.load(std::memory_order_acquire) != generation && !StopPending())
        std::this_thread::sleep_for(std::chrono::microseconds(20));
}

// Takes slot c for a new start (m held): bumps its generation and returns the
// generation of an assembly cog that ran there and must be waited for (see
// WaitAssemblyEnded), or of the slot itself when there is none.
inline unsigned TakeSlot(CogSlot& c, bool* wait_assembly) {
    unsigned old = c.generation.fetch_add(1, std::memory_order_acq_rel);
    *wait_assembly = c.running && c.assembly && &c != &OwnSlot();
    return old;
}

// Stops cog id of either kind (see cogstop).
inline void StopCog(unsigned id) {
    HostState& h = Host();
    CogSlot& c = h.cog[id & 7u];
    bool wait;
    unsigned old;
    {
        std::lock_guard<std::mutex> g(h.m);
        old = TakeSlot(c, &wait);
        c.running = false;
        c.held = false;
        c.assembly = false;
        ClearCog(c, 0, 0);
        h.cog_ended.notify_all();
    }
    if (wait) WaitAssemblyEnded(c, old);
}

// Takes cog `want` (coginit) or the lowest free cog 1..7 (want < 0, cognew)
// for a new start of a Spin cog or an assembly cog, its registers cleared and
// PAR set; once an assembly cog that ran there has executed its last
// instruction, returns the cog id and the generation of the new start, or -1
// when no cog is free.
inline int ClaimCog(int want, bool assembly, std::uint32_t par, std::uint64_t now, unsigned* generation) {
    HostState& h = Host();
    int id = want;
    unsigned old;
    bool wait_assembly;
    {
        std::lock_guard<std::mutex> g(h.m);
        if (id < 0) {
            for (int i = 1; i < 8 && id < 0; i++)
                if (!h.cog[i].running) id = i;
            if (id < 0) return -1;
        }
        CogSlot& c = h.cog[id];
        old = TakeSlot(c, &wait_assembly);
        *generation = old + 1;
        c.running = true;
        c.held = false;
        c.assembly = assembly;
        c.quiet.store(false, std::memory_order_relaxed);
        ClearCog(c, par, now);
    }
    if (wait_assembly) WaitAssemblyEnded(h.cog[id], old);
    return id;
}

// Gives back a cog whose start failed (no host thread), unless it has been
// stopped or restarted since.
inline void UnclaimCog(int id, unsigned generation) {
    HostState& h = Host();
    std::lock_guard<std::mutex> g(h.m);
    CogSlot& c = h.cog[id];
    if (c.generation.load(std::memory_order_relaxed) == generation) {
        c.running = false;
        c.assembly = false;
        h.cog_ended.notify_all();
    }
}

// A cog's start: StartCog waits until the new thread runs as the cog, so that
// cogs begin their work in the order they were started, as on the chip (a host
// thread may otherwise begin after one started later). The starter polls: a
// wake-up would let it take the new cog's processor just as the cog begins.
struct CogStart {
    std::atomic<bool> running{false};
};

template <class F>
inline void RunCog(int id, unsigned generation, CogStack stack, F work, CogStart* start) {
    CogSelf& self = Self();
    self.id = id;
    self.generation = generation;
    self.cog_thread = true;
    cog_stack = stack;
    start->running.store(true, std::memory_order_release);  // the starter frees *start then
#if SPINXLAT_HOST_EXCEPTIONS
    try {
        TopTrap(work);  // an abort no trap of the cog catches ends the cog
    } catch (const CogStopped&) {
    }
#else
    if (!setjmp(cog_exit)) TopTrap(work);
#endif
    HostState& h = Host();
    std::lock_guard<std::mutex> g(h.m);
    CogSlot& c = h.cog[id];
    if (c.generation.load(std::memory_order_relaxed) == generation) {  // not stopped or restarted
        c.running = false;
        ClearCog(c, 0, 0);
        h.cog_ended.notify_all();
    }
}

// Starts work in cog `want` (coginit) or in the lowest free cog 1..7 (want < 0,
// cognew). Returns the cog id once the new cog runs, or -1 when no cog is free
// or no thread starts. A cog restarted by coginit ends its old work at its next
// runtime call; so does the caller when it restarts its own cog.
template <class F>
inline int32_t StartCog(int want, F work, Address stack, int32_t stack_bytes) {
    CheckStop();
    unsigned generation;
    int id = ClaimCog(want, false, stack.a, Ticks(), &generation);
    if (id < 0) return -1;
    CogStart start;
#if SPINXLAT_HOST_EXCEPTIONS
    try {
        std::thread(RunCog<F>, id, generation, GivenStack(stack.a, stack_bytes, id), std::move(work), &start).detach();
    } catch (const std::system_error&) {  // the host has no thread left to give
        UnclaimCog(id, generation);
        return -1;
    }
#else
    std::thread(RunCog<F>, id, generation, GivenStack(stack.a, stack_bytes, id), std::move(work), &start).detach();
#endif
    while (!start.running.load(std::memory_order_acquire)) std::this_thread::yield();
    CheckStop();
    return id;
}

template <class F>
using IfCallable = std::enable_if_t<std::is_invocable_v<F&>, int>;

// Starts an assembly cog (spin_cog.cpp, which a program that starts one must
// be built with): want < 0 takes the lowest free cog. Returns its id, or -1
// when none is free. clock is the starter's cnt as 64 bits (0: a Spin cog's,
// the real-time clock).
int32_t StartAssemblyCog(int want, std::uint32_t code, std::uint32_t par, std::uint64_t clock)
    __attribute__((weak));

inline int32_t StartAssembly(int want, std::uint32_t code, std::uint32_t par) {
    CheckStop();
    if (!StartAssemblyCog)
        HubFault("cognew/coginit of assembly code: the program was built without spin_cog.cpp of the runtime");
    int32_t id = StartAssemblyCog(want, code, par, 0);
    CheckStop();  // a coginit of the caller's own cog ends its work here
    return id;
}

}  // namespace spin_rt

// ---------------------------------------------------------------------------
// The registers and system values, as generated code names them.
inline spin_rt::Register<false> par{spin_rt::R_PAR};
inline spin_rt::Register<false> cnt{spin_rt::R_CNT};
inline spin_rt::Register<false> ina{spin_rt::R_INA};
inline spin_rt::Register<false> inb{spin_rt::R_INB};
inline spin_rt::Register<true> outa{spin_rt::R_OUTA};
inline spin_rt::Register<true> outb{spin_rt::R_OUTB};
inline spin_rt::Register<true> dira{spin_rt::R_DIRA};
inline spin_rt::Register<true> dirb{spin_rt::R_DIRB};
inline spin_rt::Register<true> ctra{spin_rt::R_CTRA};
inline spin_rt::Register<true> ctrb{spin_rt::R_CTRB};
inline spin_rt::Register<true> frqa{spin_rt::R_FRQA};
inline spin_rt::Register<true> frqb{spin_rt::R_FRQB};
inline spin_rt::Register<true> phsa{spin_rt::R_PHSA};
inline spin_rt::Register<true> phsb{spin_rt::R_PHSB};
inline spin_rt::Register<true> vcfg{spin_rt::R_VCFG};
inline spin_rt::Register<true> vscl{spin_rt::R_VSCL};
inline spin_rt::SpecialRegisters spr;
inline spin_rt::ClockValue clkfreq{false};
inline spin_rt::ClockValue clkmode{true};

// reboot: ends the program with exit status 0 (a host cannot restart it). On
// the main thread through std::exit; from a cog thread, with other threads
// still running, the output is flushed and the process ends at once
// (std::_Exit), so that no static destructor runs under a running cog.
[[noreturn]] inline void reboot() {
    std::fflush(nullptr);
    if (spin_rt::Self().cog_thread) {
        spin_rt::EndBridge();
        std::_Exit(0);
    }
    std::exit(0);
}

// clkset(mode, frequency): long[0] (clkfreq) and byte[4] (clkmode) take the
// new values and cnt goes on counting at the new rate; a mode with bit 7 (reset) set reboots.
inline void clkset(int32_t mode, int32_t frequency) {
    spin_rt::CheckStop();
    if (spin_rt::U32(mode) & 0x80u) reboot();
    spin_rt::SetClockValues(spin_rt::U32(frequency), spin_rt::U32(mode));
    spin_rt::RebaseClock(spin_rt::U32(frequency), false, 0);
}

namespace spin_rt {

// The waitcnt waits in progress. On the chip every wait ends on its tick, so of
// two cogs that wait as long, the one started first ends its wait first; host
// threads wake in any order. So a wait ends only when no wait in progress ends
// before it: earlier ticks first, equal ticks in the order the waits began.
struct WaitNode {
    std::uint64_t end, number;  // the tick it ends on; waits begun before it
    WaitNode* next;
};

struct WaitOrder {
    std::mutex m;
    WaitNode* first = nullptr;  // the waits in progress, in no order
    std::uint64_t begun = 0;
    // The wait that ended last: its cog, the tick it ended on, the tick it left.
    int last_cog = -1;
    std::uint64_t last_end = 0, last_left = 0;
};

inline WaitOrder& Waits() {
    static WaitOrder* waits = new WaitOrder();  // never destroyed, as Host()
    return *waits;
}

inline void BeginWait(WaitNode& me, std::uint64_t end) {
    WaitOrder& w = Waits();
    std::lock_guard<std::mutex> g(w.m);
    me = WaitNode{end, w.begun++, w.first};
    w.first = &me;
}

// Whether the wait `me` of the calling cog may end at tick `now` (m held): no
// other wait in progress ends before it, and it keeps its lead over another
// cog's wait that ended last: on the chip a wait that ends d ticks after
// another leaves d ticks after it, so the first cog is ahead by d when it goes
// on. That lead is kept only up to `most` ticks and when the last wait left at
// most that late, so that a host's delay does not carry over to later waits.
inline bool MayEnd(const WaitOrder& w, const WaitNode& me, std::uint64_t now, std::uint64_t most) {
    for (const WaitNode* n = w.first; n; n = n->next)
        if (n->end < me.end || (n->end == me.end && n->number < me.number)) return false;
    std::uint64_t lead = me.end - w.last_end;
    bool keep = w.last_cog != Self().id && me.end > w.last_end && lead <= most &&
                w.last_left - w.last_end <= most;
    return !keep || now >= w.last_left + lead;
}

// Ends the wait in its turn, keeping the lead of at most 100 us. A wait held
// up polls, as a wake-up by the wait before it could take that cog's processor
// just as it goes on. A stopped cog leaves the list before it ends its work,
// so that it holds no other cog up.
inline void EndWait(WaitNode& me) {
    WaitOrder& w = Waits();
    std::uint64_t most = Host().freq.load(std::memory_order_relaxed) / 10000u;
    {
        std::unique_lock<std::mutex> g(w.m);
        std::uint64_t now = 0;
        while (!StopPending() && !MayEnd(w, me, now = Ticks(), most)) {
            g.unlock();
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            g.lock();
        }
        WaitNode** at = &w.first;
        while (*at != &me) at = &(*at)->next;
        *at = me.next;
        if (!StopPending()) {
            w.last_cog = Self().id;
            w.last_end = me.end;
            w.last_left = now;
        }
    }
    CheckStop();
}

}  // namespace spin_rt

// waitcnt(target): waits until cnt reaches target (see WaitTicks for the
// compare), and until every wait that ends before it has ended (WaitOrder).
inline void waitcnt(int32_t target) {
    spin_rt::CheckStop();
    std::uint64_t now = spin_rt::Ticks();
    std::uint32_t freq = spin_rt::Host().freq.load(std::memory_order_relaxed);
    std::uint64_t end = now + spin_rt::WaitTicks(spin_rt::U32(target), static_cast<std::uint32_t>(now), freq);
    std::uint32_t late = static_cast<std::uint32_t>(now) - spin_rt::U32(target);
    spin_pins::SetRealWait(spin_rt::Self().id, end == now ? now - (late <= freq / 4 ? late : 0) : end);
    spin_rt::WaitNode me;
    spin_rt::BeginWait(me, end);
    // Sleep in steps of at most 10 ms, so that cogstop and clkset are noticed;
    // the last 200 us are waited without sleeping, as a host's sleep may end
    // 50 us or more late and a Spin-timed serial line needs its bit times.
    while ((now = spin_rt::Ticks()) < end && !spin_rt::StopPending()) {
        freq = spin_rt::Host().freq.load(std::memory_order_relaxed);
        std::uint64_t ns = freq ? (end - now) * 1000000000u / freq : 10000000u;
        if (ns <= 200000u) std::this_thread::yield();
        else std::this_thread::sleep_for(std::chrono::nanoseconds(ns < 10200000u ? ns - 200000u : 10000000u));
    }
    spin_rt::EndWait(me);
    // The cog's pins go on from the target, not from when the host woke it.
    late = static_cast<std::uint32_t>(spin_rt::Ticks()) - spin_rt::U32(target);
    spin_pins::SetRealLag(spin_rt::Self().id, late <= freq / 4 ? late : 0);
    spin_pins::SetRealWait(spin_rt::Self().id, 0);
}

namespace spin_rt {

// waitpeq and waitpne: wait until (pins & mask) == state (equal) or != state,
// the cog is stopped, or the host program's wait limit has passed. Port A
// waits for a change of the levels (spin_pins.h); port B polls every 50 us.
inline void WaitPins(std::uint32_t state, std::uint32_t mask, int32_t port, bool equal) {
    auto start = std::chrono::steady_clock::now();
    auto give_up = [start] {
        int32_t limit = Host().pin_wait_limit_ms.load(std::memory_order_relaxed);
        return StopPending() ||
               (limit >= 0 && std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(limit));
    };
    CheckStop();
    if ((U32(port) & 1u) == 0) {
        std::uint64_t when;
        spin_pins::WaitPins(state, mask, equal, when, give_up, [] { return Ticks(); });
        spin_pins::SetRealLag(Self().id, 0);  // the cog goes on from the change it saw
    } else {
        while (((PinLevels(1) & mask) == state) != equal && !give_up())
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    CheckStop();
}

}  // namespace spin_rt

// waitpeq(state, mask, port): waits until (ina & mask) == state (port 1: inb).
inline void waitpeq(int32_t state, int32_t mask, int32_t port) {
    spin_rt::WaitPins(spin_rt::U32(state), spin_rt::U32(mask), port, true);
}

// waitpne(state, mask, port): waits until (ina & mask) != state.
inline void waitpne(int32_t state, int32_t mask, int32_t port) {
    spin_rt::WaitPins(spin_rt::U32(state), spin_rt::U32(mask), port, false);
}

// waitvid(colors, pixels): there is no video generator; returns at once.
inline void waitvid(int32_t /*colors*/, int32_t /*pixels*/) { spin_rt::CheckStop(); }

// chipver: the chip's version number, 1 for the P8X32A (Spin's chipver reads
// it from the last byte of ROM).
inline int32_t chipver() {
    spin_rt::CheckStop();
    return 1;
}

// cogid(): the calling cog's id, 0 on the main thread.
inline int32_t cogid() {
    spin_rt::CheckStop();
    return spin_rt::Self().id;
}

// "cognew(Blink(pin), @stack)" is written cognew(SPIN_COG(Blink(pin)), ADDR(stack), 128):
// SPIN_COG makes a lambda that captures the call's variables by value (and
// `this`) and runs the call, so the call runs in the new cog, not before. It is
// meant for member functions, as generated methods are.
#if __cplusplus >= 202002L
#define SPIN_COG(call) ([=, this]() mutable { (void)(call); })
#else
#define SPIN_COG(call) ([=]() mutable { (void)(call); })
#endif

// cognew(work, stack, stack_bytes): runs work in a new host thread as the
// lowest free cog 1..7 and returns its id, -1 when all seven are busy. par of
// the new cog holds the stack address. The host thread has a C++ stack of its
// own; the cog's frames (spin_rt::Frame) go into the hub from the stack
// address on: stack_bytes from there (the size of the array named), or up to
// the end of the hub when left out (-1). A frame that does not fit is a fault.
template <class F, spin_rt::IfCallable<F> = 0>
inline int32_t cognew(F work, spin_rt::Address stack, int32_t stack_bytes = -1) {
    return spin_rt::StartCog(-1, std::move(work), stack, stack_bytes);
}

// cognew(@entry, par): starts an emulated assembly cog in the lowest free cog
// (spin_cog.cpp): 496 longs from the hub at entry, PAR = par & $FFFC. Returns
// its id, -1 when no cog is free.
inline int32_t cognew(spin_rt::Address code, spin_rt::Address par) {
    return spin_rt::StartAssembly(-1, code.a, par.a);
}

// coginit(id, work, stack, stack_bytes): (re)starts cog id & 7 with work, its
// stack as cognew's; returns the id.
template <class F, spin_rt::IfCallable<F> = 0>
inline int32_t coginit(int32_t id, F work, spin_rt::Address stack, int32_t stack_bytes = -1) {
    return spin_rt::StartCog(static_cast<int>(spin_rt::U32(id) & 7u), std::move(work), stack, stack_bytes);
}

// coginit(id, @entry, par): (re)starts cog id & 7 with assembly, as cognew's;
// returns the id.
inline int32_t coginit(int32_t id, spin_rt::Address code, spin_rt::Address par) {
    return spin_rt::StartAssembly(static_cast<int>(spin_rt::U32(id) & 7u), code.a, par.a);
}

// cogstop(id): stops cog id & 7 at once (it is free for cognew again, its pins
// are released); a Spin cog's thread ends its work at its next runtime call, an
// assembly cog has executed its last instruction when cogstop returns. Stopping
// cog 0 stops the main thread there: it waits until no cog runs and ends the
// program (exit status 0).
inline void cogstop(int32_t id) {
    spin_rt::CheckStop();
    spin_rt::StopCog(spin_rt::U32(id) & 7u);
    spin_rt::CheckStop();  // a cog that stopped itself ends here
}

// Locks: locknew() gives a free lock id 0..7 or -1; lockret(id) frees it;
// lockset(id) and lockclr(id) set or clear lock id & 7 atomically and return its
// previous state, TRUE (-1) or FALSE (0). lockset acquires, lockclr releases:
// hub memory written under a lock is seen by the next cog that takes it.
inline int32_t locknew() {
    spin_rt::CheckStop();
    spin_rt::HostState& h = spin_rt::Host();
    std::lock_guard<std::mutex> g(h.m);
    for (int i = 0; i < 8; i++) {
        if (!(h.lock_taken & (1u << i))) {
            h.lock_taken |= 1u << i;
            return i;
        }
    }
    return -1;
}

inline void lockret(int32_t id) {
    spin_rt::CheckStop();
    spin_rt::HostState& h = spin_rt::Host();
    std::lock_guard<std::mutex> g(h.m);
    h.lock_taken &= ~(1u << (spin_rt::U32(id) & 7u));
}

inline int32_t lockset(int32_t id) {
    spin_rt::CheckStop();
    unsigned bit = 1u << (spin_rt::U32(id) & 7u);
    return (spin_rt::Host().lock_bits.fetch_or(bit, std::memory_order_acquire) & bit) ? TRUE : FALSE;
}

inline int32_t lockclr(int32_t id) {
    spin_rt::CheckStop();
    unsigned bit = 1u << (spin_rt::U32(id) & 7u);
    return (spin_rt::Host().lock_bits.fetch_and(~bit, std::memory_order_release) & bit) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------
// The host program's side: inputs, outputs, waiting for cogs, the clock.
namespace spin_host {

// Sets the levels that undriven pins of port 0 (A) or 1 (B) read.
inline void SetInputs(int32_t levels, int32_t port = 0) {
    spin_rt::Host().inputs[spin_rt::U32(port) & 1u].store(spin_rt::U32(levels), std::memory_order_relaxed);
    if ((spin_rt::U32(port) & 1u) == 0)
        spin_pins::SetPinInputs(spin_rt::U32(levels), spin_rt::Ticks());
}

// The pins that some cog drives (its dira bit set), and which of them are high.
inline int32_t Driven(int32_t port = 0) {
    std::uint32_t driven = 0;
    for (spin_rt::CogSlot& c : spin_rt::Host().cog)
        driven |= c.reg[spin_rt::R_DIRA + (spin_rt::U32(port) & 1u)].load(std::memory_order_relaxed);
    return spin_rt::Sx32(driven);
}

inline int32_t Outputs(int32_t port = 0) {
    int p = static_cast<int>(spin_rt::U32(port) & 1u);
    return spin_rt::Sx32(spin_rt::PinLevels(p) & spin_rt::U32(Driven(p)));
}

// Waits until no cog started by cognew/coginit runs a Spin method any more,
// and then until every assembly cog is quiet: it has made no hub write, no pin
// change and no cog or lock operation for a second of its own clocks (clkfreq
// ticks of its cnt; a cog that waits for pins that do not change is quiet). On
// the chip assembly cogs run on for ever; so a program on a host ends once
// they have nothing left to hand over. A cog that a host stand-in holds
// (ReserveCog) runs no Spin method: it is not waited for.
inline void WaitCogs() {
    spin_rt::HostState& h = spin_rt::Host();
    std::unique_lock<std::mutex> g(h.m);
    auto done = [&h](bool assembly) {
        for (const spin_rt::CogSlot& c : h.cog)
            if (c.running && !c.held && (c.assembly ? assembly && !c.quiet.load(std::memory_order_acquire) : true))
                return false;
        return true;
    };
    h.cog_ended.wait(g, [&] { return done(false); });
    while (!done(true)) h.cog_ended.wait_for(g, std::chrono::milliseconds(1));
}

// Stops every assembly cog (the end of a program, once WaitCogs has returned):
// no cog thread runs while the program's static objects are destroyed.
inline void StopAssemblyCogs() {
    for (unsigned i = 0; i < 8; i++) {
        bool assembly;
        {
            std::lock_guard<std::mutex> g(spin_rt::Host().m);
            assembly = spin_rt::Host().cog[i].running && spin_rt::Host().cog[i].assembly;
        }
        if (assembly && static_cast<int>(i) != spin_rt::Self().id) spin_rt::StopCog(i);
    }
}

// waitpeq and waitpne return after this many milliseconds even when the
// condition does not hold; negative (the default): they wait as long as it takes.
inline void SetPinWaitLimit(int32_t milliseconds) {
    spin_rt::Host().pin_wait_limit_ms.store(milliseconds, std::memory_order_relaxed);
}

// Moves the clock forward until cnt reads `value` (a jump of up to 2^32 - 1
// ticks; waits in progress see the time pass). For tests of wrap-around.
inline void AdvanceClockTo(int32_t value) {
    spin_rt::RebaseClock(spin_rt::Host().freq.load(std::memory_order_relaxed), true, spin_rt::U32(value));
}

}  // namespace spin_host

// ---------------------------------------------------------------------------
// Cogs held by host stand-ins. On the chip a serial driver runs in a cog of its
// own from its start to its stop; its host stand-in (spin_fullduplexserial.h,
// ...) does its work in the calling thread and only holds the cog, so that the
// ids cognew gives and the count of free cogs stay as on the chip.
namespace spin_host {

// Takes the lowest free cog 1..7 without starting a thread: cognew and coginit
// count it as busy, WaitCogs does not wait for it. Returns its id, or -1 when
// all seven are busy.
inline int32_t ReserveCog() {
    spin_rt::CheckStop();
    spin_rt::HostState& h = spin_rt::Host();
    std::lock_guard<std::mutex> g(h.m);
    for (int i = 1; i < 8; i++) {
        spin_rt::CogSlot& c = h.cog[i];
        if (c.running) continue;
        c.generation.fetch_add(1, std::memory_order_acq_rel);
        c.running = true;
        c.held = true;
        c.assembly = false;
        spin_rt::ClearCog(c, 0, 0);
        return i;
    }
    return -1;
}

// Frees a cog taken by ReserveCog; it is cogstop(id), as the driver's stop
// stops its cog (so a cog coginit has since restarted there is stopped).
inline void ReleaseCog(int32_t id) { cogstop(id); }

}  // namespace spin_host

namespace spin_rt {

[[noreturn]] inline void EndMain() {
    spin_host::WaitCogs();
    spin_host::StopAssemblyCogs();
    std::fflush(nullptr);
    std::exit(0);
}

}  // namespace spin_rt

// ---------------------------------------------------------------------------
// The clock the chip boots with, as the reference compiler works it out from
// the top object's settings: clkfreq is _clkfreq, or _xinfreq times the PLL
// factor (1 without one); RCFAST is 12 MHz, RCSLOW 20 kHz, and no _clkmode is
// RCFAST with a clock register of 0. The clock register (byte[4]): PLLENA
// (bit 6) with a PLL, OSCENA (bit 5) with XINPUT or a crystal, OSCM (bits 4-3:
// XINPUT 0, XTAL1-3 1-3), CLKSEL (bits 2-0: RCFAST 0, RCSLOW 1, XINPUT or a
// crystal without PLL 2, PLL1X-PLL16X 3-7): xtal1 + pll16x is $6F.
namespace spin_rt {

struct ClockSetting {
    std::uint32_t freq, reg;
};

constexpr ClockSetting BootClock(int32_t mode, int32_t xinfreq, int32_t clkfreq) {
    std::uint32_t m = U32(mode), reg = 0, factor = 1;
    if (m & 0x7C0u) {  // PLL1X .. PLL16X
        unsigned k = 0;
        while (!(m & (0x40u << k))) k++;
        factor = 1u << k;
        reg = 0x40u | (3u + k);
    } else if (m & 0x3Cu) {
        reg = 2;
    } else if (m & U32(RCSLOW)) {
        reg = 1;
    }
    if (m & 0x3Cu) {  // XINPUT, XTAL1 .. XTAL3
        reg |= 0x20u;
        if (m & U32(XTAL1)) reg |= 0x08u;
        if (m & U32(XTAL2)) reg |= 0x10u;
        if (m & U32(XTAL3)) reg |= 0x18u;
    }
    std::uint32_t freq = clkfreq ? U32(clkfreq)
                         : (m & 0x3Cu) ? U32(xinfreq) * factor
                         : (m & U32(RCSLOW)) ? 20000u : 12000000u;
    if (m == 0) reg = 0;
    return ClockSetting{freq, reg};
}

}  // namespace spin_rt

// ---------------------------------------------------------------------------
// A whole program: the <top>_main.cpp that `spinxlat --main` writes calls
// RunProgram with the top object's first PUB method, as the chip runs it at boot.
namespace spin_host {

// Runs `first` in cog 0 (the calling thread, which must be the main thread),
// then waits until every cog that cognew/coginit started has stopped (not for a
// cog a stand-in holds), and returns the exit status 0. An abort that no trap
// of cog 0 catches ends `first` as a return does, as on the chip: cog 0 stops,
// the other cogs run on.
template <class F>
inline int RunProgram(F first) {
    spin_rt::OpenBridge();  // the serial line and the waveform (docs/pins.md)
    spin_rt::TopTrap(first);
    WaitCogs();
    StopAssemblyCogs();
    spin_rt::EndBridge();
    std::fflush(nullptr);
    return 0;
}

// The same after the clock settings of the top object (its _clkmode, _xinfreq
// and _clkfreq, 0 for each it does not define): long[0], byte[4] and the rate
// of cnt become what the chip boots with (ClockSetting).
template <class F>
inline int RunProgram(int32_t clkmode_setting, int32_t xinfreq, int32_t clkfreq_setting, F first) {
    spin_rt::ClockSetting boot = spin_rt::BootClock(clkmode_setting, xinfreq, clkfreq_setting);
    spin_rt::SetClockValues(boot.freq, boot.reg);
    spin_rt::RebaseClock(boot.freq, false, 0);
    return RunProgram(std::move(first));
}

}  // namespace spin_host

#endif  // SPINXLAT_SPIN_HOST_H
