// spin_pins.h - the pins of port A as every cog of a program sees them.
//
// Each cog drives the pins through its OUTA and DIRA; a pin's level is high
// when some cog that has its DIRA bit set has its OUTA bit set, and an undriven
// pin reads the level the host gives it (SetPinInputs). Every change of the
// levels carries a stamp `when`: the cnt of the cog that made it, so that a
// later module can decode a line from the stamps, whatever the host's load.
// Spin cogs (spin_host.h) and emulated assembly cogs (spin_cog.cpp) both report
// here; ina, waitpeq and waitpne read here.
#ifndef SPINXLAT_SPIN_PINS_H
#define SPINXLAT_SPIN_PINS_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace spin_pins {

// Sees every change of the levels, in order, with its stamp. It runs while
// the pins are locked: it must not call back into this module.
using PinObserver = void (*)(std::uint32_t levels, std::uint32_t when);

// A cog waiting in WaitPins, on its own stack: a change of the levels that
// meets its condition marks it at once, so that a pulse shorter than a host
// thread's wake-up is not missed.
struct PinWaiter {
    std::uint32_t state, mask;
    bool equal;
    bool met;
    std::uint32_t when;
    PinWaiter* next;
};

struct PinState {
    std::mutex m;                      // everything below but the atomics
    std::condition_variable changed;   // a change of the levels, for waiters
    std::uint32_t outa[8] = {}, dira[8] = {};
    std::uint32_t inputs = 0;          // what undriven pins read
    std::uint32_t when = 0;            // the stamp of the last change
    PinWaiter* waiters = nullptr;
    std::atomic<std::uint32_t> levels{0};  // read without the lock
    std::atomic<PinObserver> observer{nullptr};
};

inline PinState& Pins() {
    static PinState* pins = new PinState();  // never destroyed: cog threads may outlive main
    return *pins;
}

// The levels from the cogs' outputs and the inputs (m held).
inline std::uint32_t Resolve(const PinState& s) {
    std::uint32_t driven = 0, high = 0;
    for (int i = 0; i < 8; i++) {
        driven |= s.dira[i];
        high |= s.dira[i] & s.outa[i];
    }
    return high | (s.inputs & ~driven);
}

// Publishes new levels, if they changed, to readers, the observer and waiters (m held).
inline void Publish(PinState& s, std::uint32_t when) {
    std::uint32_t now = Resolve(s);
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

// Cog `cog` now drives outa on the pins whose dira bits are set; `when` is
// that cog's cnt at the change.
inline void SetPinOutputs(int cog, std::uint32_t outa, std::uint32_t dira, std::uint32_t when) {
    PinState& s = Pins();
    std::lock_guard<std::mutex> g(s.m);
    s.outa[cog & 7] = outa;
    s.dira[cog & 7] = dira;
    Publish(s, when);
}

// The levels undriven pins read from now on (what the outside world drives).
inline void SetPinInputs(std::uint32_t inputs, std::uint32_t when) {
    PinState& s = Pins();
    std::lock_guard<std::mutex> g(s.m);
    s.inputs = inputs;
    Publish(s, when);
}

// The levels of the 32 pins (what ina reads) at the cnt `when` of the reader;
// today the levels now, whatever the stamp.
inline std::uint32_t PinLevels(std::uint32_t /*when*/) {
    return Pins().levels.load(std::memory_order_acquire);
}

// The pins some cog drives (the OR of the cogs' DIRA).
inline std::uint32_t PinsDriven() {
    PinState& s = Pins();
    std::lock_guard<std::mutex> g(s.m);
    std::uint32_t driven = 0;
    for (std::uint32_t d : s.dira) driven |= d;
    return driven;
}

inline void SetPinObserver(PinObserver observer) {
    Pins().observer.store(observer, std::memory_order_release);
}

// Waits until (levels & mask) == state (equal) or != state (!equal). Returns
// true when it holds, with `when` the stamp of the change that made it hold
// (the last change when it held already), or false as soon as give_up()
// returns true; give_up is asked at least every millisecond, with the pins
// locked.
template <class GiveUp>
inline bool WaitPins(std::uint32_t state, std::uint32_t mask, bool equal, std::uint32_t& when, GiveUp give_up) {
    PinState& s = Pins();
    std::unique_lock<std::mutex> g(s.m);
    if (((s.levels.load(std::memory_order_relaxed) & mask) == state) == equal) {
        when = s.when;
        return true;
    }
    PinWaiter me{state, mask, equal, false, 0, s.waiters};
    s.waiters = &me;
    while (!me.met && !give_up()) s.changed.wait_for(g, std::chrono::milliseconds(1));
    PinWaiter** at = &s.waiters;
    while (*at != &me) at = &(*at)->next;
    *at = me.next;
    when = me.when;
    return me.met;
}

}  // namespace spin_pins

#endif  // SPINXLAT_SPIN_PINS_H
