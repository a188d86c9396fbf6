// spin_pins.h - the pins of port A as every cog of a program sees them.
//
// Each cog drives the pins through its OUTA and DIRA; a pin's level is high
// when some cog that has its DIRA bit set has its OUTA bit set, and an undriven
// pin reads the level the host gives it (SetPinInputs), or, for the one pin a
// host line is attached to (AttachLine: the serial bridge's input), that
// line's level at the reader's clock. Every change of the levels carries a
// stamp `when`: the cnt of the cog that made it, so that the serial bridge
// decodes a line from the stamps, whatever the host's load. Spin cogs
// (spin_host.h) and emulated assembly cogs (spin_cog.cpp) both report here;
// ina, waitpeq and waitpne read here.
//
// Stamps are 32-bit cnt values; each cog's are unwrapped into a 64-bit count
// against that cog's last stamp (so a cog must show its clock at least every
// 2^31 clocks: any pin access or NoteClock does), a cog never shown against
// the last stamp of a cog that runs on the host's real-time clock (Spin cogs
// give those as 64-bit counts). The observer and the bridge see 64-bit stamps.
#ifndef SPINXLAT_SPIN_PINS_H
#define SPINXLAT_SPIN_PINS_H

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "spin_serial.h"

namespace spin_pins {

// Sees every change of the levels, in the order they were made (not always
// the order of their stamps: cogs run on clocks of their own), with the
// unwrapped stamp. It runs while the pins are locked: it must not call back
// into this module.
using PinObserver = void (*)(std::uint32_t levels, std::uint64_t when);

// A cog waiting in WaitPins, on its own stack: a change of the levels that
// meets its condition marks it at once, so that a pulse shorter than a host
// thread's wake-up is not missed.
struct PinWaiter {
    std::uint32_t state, mask;
    bool equal;
    bool met;
    std::uint64_t when;
    PinWaiter* next;
};

// A counter (CTRA or CTRB of a cog) as the pins see it: its PHS counts FRQ a
// clock from `since`. In the NCO modes (4, 5) it drives its APIN with PHS bit
// 31, in the DUTY modes (6, 7) with the carry of PHS's last addition; the
// differential modes (5, 7) drive BPIN with the inverse. A counter drives a
// pin only where its cog's DIRA bit is set, ORed with the cog's OUTA.
struct PinCounter {
    std::atomic<std::uint32_t> ctr{0}, frq{0}, phs{0};
    std::atomic<std::uint64_t> since{0};
};

// The pins a counter drives in its mode (APIN and BPIN; none outside NCO and DUTY).
constexpr std::uint32_t CounterPins(std::uint32_t ctr) {
    std::uint32_t mode = (ctr >> 26) & 31u;
    if (mode < 4 || mode > 7) return 0;
    std::uint32_t a = 1u << (ctr & 31u), b = (mode & 1u) ? 1u << ((ctr >> 9) & 31u) : 0u;
    return a | b;
}

// The pins of CounterPins(ctr) that the counter drives high at PHS value p,
// `added` when an addition of frq gave it (else DUTY has no carry yet).
constexpr std::uint32_t CounterHigh(std::uint32_t ctr, std::uint32_t frq, std::uint32_t p, bool added) {
    std::uint32_t mode = (ctr >> 26) & 31u;
    bool out = mode <= 5 ? (p >> 31) != 0 : added && p < frq;  // DUTY: the addition carried
    std::uint32_t a = 1u << (ctr & 31u), b = (mode & 1u) ? 1u << ((ctr >> 9) & 31u) : 0u;
    return out ? a & ~b : b & ~a;
}

struct PinState {
    std::mutex m;                      // everything below but the atomics
    std::condition_variable changed;   // a change of the levels, for waiters
    std::uint32_t outa[8] = {}, dira[8] = {};
    std::uint32_t inputs = 0;          // what undriven pins read
    std::uint64_t when = 0;            // the stamp of the last change
    PinWaiter* waiters = nullptr;
    std::atomic<std::uint32_t> levels{0};  // read without the lock
    std::atomic<std::uint32_t> driven{0};  // the OR of the cogs' DIRA
    std::atomic<PinObserver> observer{nullptr};
    // Each cog's clock as last shown (unwrapped), and whether the cog runs on
    // the host's real-time clock (a Spin cog) or on a clock of its own.
    std::atomic<std::uint64_t> clock[8] = {};
    std::atomic<bool> real_time[8] = {};
    std::atomic<std::uint64_t> lag[8] = {};         // see SetRealLag
    std::atomic<std::uint64_t> wait_until[8] = {};  // see SetRealWait
    std::atomic<std::uint64_t> real_clock{0};  // the last real-time stamp of any cog
    // Each cog's counters as the pins see them (SetPinCounter), and each cog's
    // DIRA for reads without the lock.
    PinCounter counter[8][2];
    std::atomic<std::uint32_t> counter_pins{0};  // pins some counter in NCO or DUTY drives
    std::atomic<std::uint32_t> dira_now[8] = {};
    // The host line attached to one undriven pin (nullptr: none).
    std::atomic<spin_rt::SerialSender*> line{nullptr};
    std::atomic<std::uint32_t> line_mask{0};
};

inline PinState& Pins() {
    static PinState* pins = new PinState();  // never destroyed: cog threads may outlive main
    return *pins;
}

// The 64-bit count of the 32-bit stamp `when` near `near`.
constexpr std::uint64_t Unwrap(std::uint64_t near, std::uint32_t when) {
    return near + static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(
                      when - static_cast<std::uint32_t>(near))));
}

// Cog `cog` (0-7; -1: not known) shows its clock: the 32-bit stamp `when`,
// unwrapped. Returns the 64-bit stamp.
inline std::uint64_t NoteClock(int cog, std::uint32_t when) {
    PinState& s = Pins();
    if (cog < 0) return Unwrap(s.real_clock.load(std::memory_order_relaxed), when);
    std::uint64_t last = s.clock[cog & 7].load(std::memory_order_relaxed);
    std::uint64_t t = Unwrap(last ? last : s.real_clock.load(std::memory_order_relaxed), when);
    s.clock[cog & 7].store(t, std::memory_order_relaxed);
    s.real_time[cog & 7].store(false, std::memory_order_relaxed);
    return t;
}

// A Spin cog's pins change at the clock its code gives them: a waitcnt that
// the host ended `lag` clocks after its target (a sleep that ended late, a
// cog the host did not run) sets the cog's pin clock back by that much, so
// that a line timed by waitcnt keeps its bit times; the cog's next read of
// cnt, waitpeq or waitpne (which go on from real time) sets it to 0 again.
inline void SetRealLag(int cog, std::uint64_t lag) { Pins().lag[cog & 7].store(lag, std::memory_order_relaxed); }

// A Spin cog waits in waitcnt for the 64-bit count `target` (0: it does not
// wait): its next change is stamped at it or later.
inline void SetRealWait(int cog, std::uint64_t target) {
    Pins().wait_until[cog & 7].store(target, std::memory_order_release);
}

// The pin clock of a cog on the real-time clock at the 64-bit count `now`.
inline std::uint64_t RealPinClock(int cog, std::uint64_t now) {
    std::uint64_t lag = Pins().lag[cog & 7].load(std::memory_order_relaxed);
    return now > lag ? now - lag : 0;
}

// An emulated cog shows its 64-bit clock: no change of it will be stamped
// before (the serial bridge reads the line up to there).
inline void ShowClock(int cog, std::uint64_t clock) {
    PinState& s = Pins();
    s.clock[cog & 7].store(clock, std::memory_order_release);
    s.real_time[cog & 7].store(false, std::memory_order_relaxed);
}

// A cog on the host's real-time clock shows it: `when` is the 64-bit count.
inline void NoteRealClock(int cog, std::uint64_t now) {
    PinState& s = Pins();
    std::uint64_t when = RealPinClock(cog, now);
    s.clock[cog & 7].store(when, std::memory_order_relaxed);
    s.real_time[cog & 7].store(true, std::memory_order_relaxed);
    if (now > s.real_clock.load(std::memory_order_relaxed)) s.real_clock.store(now, std::memory_order_relaxed);
}

// The levels from the cogs' outputs and the inputs (m held).
inline std::uint32_t Resolve(const PinState& s, std::uint32_t& driven) {
    std::uint32_t high = 0;
    driven = 0;
    for (int i = 0; i < 8; i++) {
        driven |= s.dira[i];
        high |= s.dira[i] & s.outa[i];
    }
    return high | (s.inputs & ~driven);
}

// Publishes new levels, if they changed, to readers, the observer and waiters (m held).
inline void Publish(PinState& s, std::uint64_t when) {
    std::uint32_t driven;
    std::uint32_t now = Resolve(s, driven);
    s.driven.store(driven, std::memory_order_relaxed);
    if (now == s.levels.load(std::memory_order_relaxed)) return;
    s.when = when;
    // Release: what a cog wrote to the hub before it changed a pin is seen
    // by a cog that reads the pin.
    s.levels.store(now, std::memory_order_release);
    if (PinObserver seen = s.observer.load(std::memory_order_acquire)) seen(now, when);
    bool woken = false;
    for (PinWaiter* w = s.waiters; w; w = w->next) {
        if (w->met || ((now & w->mask) == w->state) != w->equal) continue;
        w->met = true;
        w->when = when;
        woken = true;
    }
    if (woken) s.changed.notify_all();
}

inline void SetOutputsAt(int cog, std::uint32_t outa, std::uint32_t dira, std::uint64_t when) {
    PinState& s = Pins();
    std::lock_guard<std::mutex> g(s.m);
    s.outa[cog & 7] = outa;
    s.dira[cog & 7] = dira;
    s.dira_now[cog & 7].store(dira, std::memory_order_relaxed);
    Publish(s, when);
}

// Cog `cog` now drives outa on the pins whose dira bits are set; `when` is
// that cog's cnt at the change.
inline void SetPinOutputs(int cog, std::uint32_t outa, std::uint32_t dira, std::uint32_t when) {
    SetOutputsAt(cog, outa, dira, NoteClock(cog, when));
}

// The same from an emulated cog, `clock` its 64-bit clock.
inline void SetPinOutputsAt(int cog, std::uint32_t outa, std::uint32_t dira, std::uint64_t clock) {
    SetOutputsAt(cog, outa, dira, clock);
    ShowClock(cog, clock);  // after the change is published: the bridge takes it with its horizon
}

// The same from a cog on the real-time clock, `when` its 64-bit count.
inline void SetPinOutputsReal(int cog, std::uint32_t outa, std::uint32_t dira, std::uint64_t when) {
    NoteRealClock(cog, when);
    SetOutputsAt(cog, outa, dira, RealPinClock(cog, when));
}

// The levels undriven pins read from now on (what the outside world drives);
// `when` is the 64-bit count of the host's clock.
inline void SetPinInputs(std::uint32_t inputs, std::uint64_t when) {
    PinState& s = Pins();
    std::lock_guard<std::mutex> g(s.m);
    s.inputs = inputs;
    Publish(s, when);
}

// The levels with the attached line's at the 64-bit stamp t.
inline std::uint32_t CountersAt(PinState& s, std::uint64_t t);

inline std::uint32_t LevelsAt(PinState& s, std::uint64_t t) {
    std::uint32_t v = s.levels.load(std::memory_order_acquire);
    if (s.counter_pins.load(std::memory_order_relaxed) & s.driven.load(std::memory_order_relaxed))
        v |= CountersAt(s, t);
    std::uint32_t mask = s.line_mask.load(std::memory_order_relaxed);
    if (!(mask & ~s.driven.load(std::memory_order_relaxed))) return v;
    spin_rt::SerialSender* line = s.line.load(std::memory_order_acquire);
    if (!line) return v;
    return line->Level(t) ? v | mask : v & ~mask;
}

// Cog `cog`'s counter k (0: A, 1: B) is now ctr, frq and phs at the 64-bit
// clock `since` (ina and the waits see the pins it drives; the waveform does
// not show a counter's output).
inline void SetPinCounter(int cog, int k, std::uint32_t ctr, std::uint32_t frq, std::uint32_t phs,
                          std::uint64_t since) {
    PinState& s = Pins();
    PinCounter& c = s.counter[cog & 7][k & 1];
    c.ctr.store(ctr, std::memory_order_relaxed);
    c.frq.store(frq, std::memory_order_relaxed);
    c.phs.store(phs, std::memory_order_relaxed);
    c.since.store(since, std::memory_order_relaxed);
    std::uint32_t pins = 0;
    for (auto& both : s.counter)
        for (PinCounter& one : both) pins |= CounterPins(one.ctr.load(std::memory_order_relaxed));
    s.counter_pins.store(pins, std::memory_order_release);
}

// The pins the counters drive high at the 64-bit clock t.
inline std::uint32_t CountersAt(PinState& s, std::uint64_t t) {
    std::uint32_t high = 0;
    for (int cog = 0; cog < 8; cog++) {
        std::uint32_t dira = s.dira_now[cog].load(std::memory_order_relaxed);
        for (PinCounter& c : s.counter[cog]) {
            std::uint32_t ctr = c.ctr.load(std::memory_order_relaxed);
            if (!(CounterPins(ctr) & dira)) continue;
            std::uint32_t frq = c.frq.load(std::memory_order_relaxed);
            std::uint64_t since = c.since.load(std::memory_order_relaxed);
            std::uint32_t p = c.phs.load(std::memory_order_relaxed) +
                              frq * static_cast<std::uint32_t>(t > since ? t - since : 0);
            high |= CounterHigh(ctr, frq, p, t > since) & dira;
        }
    }
    return high;
}

// A cog started or stopped from another (its registers cleared) drives
// nothing from `now`, the real-time count, or from its own clock when that is
// later (an emulated cog that ran ahead), so the release follows its changes.
inline void ClearPinOutputs(int cog, std::uint64_t now) {
    PinState& s = Pins();
    std::uint64_t at = std::max(now, s.clock[cog & 7].load(std::memory_order_relaxed));
    SetRealLag(cog, 0);
    for (int k = 0; k < 2; k++) SetPinCounter(cog, k, 0, 0, 0, at);
    s.clock[cog & 7].store(at, std::memory_order_relaxed);
    s.real_time[cog & 7].store(true, std::memory_order_relaxed);
    SetOutputsAt(cog, 0, 0, at);
}

// The levels of the 32 pins (what ina reads) at the cnt `when` of cog `cog`
// (-1: a reader whose cog is not known).
inline std::uint32_t PinLevels(std::uint32_t when, int cog = -1) {
    return LevelsAt(Pins(), NoteClock(cog, when));
}

// The same for an emulated cog at its 64-bit clock.
inline std::uint32_t PinLevelsAt(int cog, std::uint64_t clock) {
    ShowClock(cog, clock);
    return LevelsAt(Pins(), clock);
}

// The same for a cog on the real-time clock, `when` its 64-bit count.
inline std::uint32_t PinLevelsReal(int cog, std::uint64_t when) {
    NoteRealClock(cog, when);
    return LevelsAt(Pins(), RealPinClock(cog, when));
}

// The pins some cog drives (the OR of the cogs' DIRA).
inline std::uint32_t PinsDriven() { return Pins().driven.load(std::memory_order_relaxed); }

inline void SetPinObserver(PinObserver observer) {
    Pins().observer.store(observer, std::memory_order_release);
}

// Attaches `line` to the pins of `mask` (one pin; 0 or nullptr: none): an
// undriven pin there reads the line's level at the reader's clock.
inline void AttachLine(spin_rt::SerialSender* line, std::uint32_t mask) {
    PinState& s = Pins();
    s.line_mask.store(line ? mask : 0, std::memory_order_relaxed);
    s.line.store(line, std::memory_order_release);
}

// The attached line if a wait on `mask` reads it (m held), else nullptr.
inline spin_rt::SerialSender* LineIn(const PinState& s, std::uint32_t mask) {
    if (!(s.line_mask.load(std::memory_order_relaxed) & mask & ~s.driven.load(std::memory_order_relaxed)))
        return nullptr;
    return s.line.load(std::memory_order_acquire);
}

// Waits until (levels & mask) == state (equal) or != state (!equal), looking
// from the waiter's clock: at(t) is the levels at t, next(t) the clock the
// waiter looks at next without sleeping (UINT64_MAX: none, wait for a change),
// now() the clock to look at after a sleep. Returns true when the condition
// holds, with `when` the stamp it held from, or false once give_up() (asked
// at least every millisecond, with the pins locked) returns true.
template <class At, class Next, class Now, class GiveUp>
inline bool AwaitPins(std::uint32_t state, std::uint32_t mask, bool equal, std::uint64_t& when, At at, Next next,
                      Now now, GiveUp give_up) {
    PinState& s = Pins();
    std::unique_lock<std::mutex> g(s.m);
    PinWaiter me{state, mask, equal, false, 0, s.waiters};
    s.waiters = &me;
    bool held = false;
    when = 0;
    for (std::uint64_t t = now();;) {
        if (((at(t) & mask) == state) == equal) {
            held = true;
            when = t;
            break;
        }
        if (me.met) {
            held = true;
            when = me.when;
            break;
        }
        if (give_up()) break;
        std::uint64_t later = next(t);
        if (later != UINT64_MAX) {
            t = later;
            continue;
        }
        spin_rt::SerialSender* line = LineIn(s, mask);
        if (line && line->Busy(now())) {  // a frame under way: look again at once
            g.unlock();
            std::this_thread::yield();
            g.lock();
        } else {
            s.changed.wait_for(g, std::chrono::milliseconds(1));
        }
        t = std::max(t, now());
    }
    PinWaiter** p = &s.waiters;
    while (*p != &me) p = &(*p)->next;
    *p = me.next;
    return held;
}

// A Spin cog's waitpeq/waitpne: its clock is real time, now().
template <class GiveUp, class Now>
inline bool WaitPins(std::uint32_t state, std::uint32_t mask, bool equal, std::uint64_t& when, GiveUp give_up,
                     Now now) {
    PinState& s = Pins();
    return AwaitPins(
        state, mask, equal, when, [&s](std::uint64_t t) { return LevelsAt(s, t); },
        [](std::uint64_t) { return UINT64_MAX; }, now, give_up);
}

// An emulated cog's waitpeq/waitpne from its clock `clock`: on the attached
// line it goes from change to change of the frames queued; when nothing is
// queued it waits for a change or a frame, and goes on from where the line
// was last read. `when` is the clock the condition held from.
template <class GiveUp>
inline bool WaitPinsFrom(int cog, std::uint64_t clock, std::uint32_t state, std::uint32_t mask, bool equal,
                         std::uint64_t& when, GiveUp give_up) {
    PinState& s = Pins();
    std::uint64_t from = clock;
    when = clock;
    bool held = AwaitPins(
        state, mask, equal, when, [&s](std::uint64_t t) { return LevelsAt(s, t); },
        [&s, mask](std::uint64_t t) {
            spin_rt::SerialSender* line = LineIn(s, mask);
            return line ? line->NextChange(t) : UINT64_MAX;
        },
        [&s, &from, mask] {
            spin_rt::SerialSender* line = LineIn(s, mask);
            if (line) from = std::max(from, line->LastReading());
            return from;
        },
        give_up);
    if (held && when < clock) when = clock;
    s.clock[cog & 7].store(std::max(clock, when), std::memory_order_relaxed);
    s.real_time[cog & 7].store(false, std::memory_order_relaxed);
    return held;
}

// The same for a waiter that gives no clock: the line is read at the last
// real-time stamp, and `when` is the 32-bit stamp.
template <class GiveUp>
inline bool WaitPins(std::uint32_t state, std::uint32_t mask, bool equal, std::uint32_t& when, GiveUp give_up) {
    std::uint64_t at = 0;
    bool held = WaitPins(state, mask, equal, at, give_up,
                         [] { return Pins().real_clock.load(std::memory_order_relaxed); });
    when = static_cast<std::uint32_t>(at);
    return held;
}

}  // namespace spin_pins

#endif  // SPINXLAT_SPIN_PINS_H
