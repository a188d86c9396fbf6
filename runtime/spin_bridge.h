// spin_bridge.h - the host's side of the pins for a whole program: the serial
// line on the programming port's pins and the waveform file.
//
// RunProgram (spin_host.h) starts it and ends it, through StartBridge and
// FinishBridge, which spin_cog.cpp defines from BeginBridge and CloseBridge:
// so the bridge, and the POSIX headers of the console, are compiled once per
// program, in its main file. While it runs:
// - the pin the program transmits on (30) is read as 8N1 serial (SerialReceiver,
//   bit rate recognised from the line or given), its bytes shown on standard
//   output through the console the stand-ins use (spin_console.h);
// - once the program's rate is known, bytes of standard input (line ends as
//   13, as for the stand-ins) are sent on the pin it receives on (31) as 8N1
//   at that rate (SerialSender), the line idling high;
// - every pin change goes to the waveform file when one is named.
// A thread looks at the line every millisecond; the bytes it reads come from
// the stamps of the changes, not from when it looks.
//
// Environment variables, read when the program starts:
//   SPINXLAT_SERIAL=off        no serial bridge (the pins stay as the cogs drive them)
//   SPINXLAT_SERIAL_TX=N       the pin the program transmits on, read by the host (30)
//   SPINXLAT_SERIAL_RX=N       the pin the program receives on, driven by the host (31)
//   SPINXLAT_SERIAL_BAUD=N     the bit rate of both, instead of recognising it
//   SPINXLAT_WAVEFORM=FILE     write every pin change to FILE as a Value Change Dump
#ifndef SPINXLAT_SPIN_BRIDGE_H
#define SPINXLAT_SPIN_BRIDGE_H

#include "spin.h"
#include "spin_console.h"
#include "spin_pins.h"
#include "spin_serial.h"
#include "spin_waveform.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace spin_rt {

struct BridgeConfig {
    bool serial = true;
    int tx_pin = 30, rx_pin = 31;
    std::uint32_t baud = 0;  // 0: recognised
    std::string waveform;    // empty: none
    std::string error;       // a variable that could not be read
};

// A pin number 0-31 or a positive rate from a variable; false when it is not one.
inline bool EnvNumber(const char* name, long lo, long hi, long& value, std::string& error) {
    const char* text = std::getenv(name);
    if (!text || !*text) return true;
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (*end || v < lo || v > hi) {
        error = std::string(name) + "=" + text + " is not a number from " + std::to_string(lo) + " to " +
                std::to_string(hi);
        return false;
    }
    value = v;
    return true;
}

inline BridgeConfig ReadBridgeConfig() {
    BridgeConfig c;
    const char* serial = std::getenv("SPINXLAT_SERIAL");
    if (serial && std::strcmp(serial, "off") == 0) c.serial = false;
    else if (serial && *serial && std::strcmp(serial, "on") != 0)
        c.error = std::string("SPINXLAT_SERIAL=") + serial + " is neither on nor off";
    long tx = c.tx_pin, rx = c.rx_pin, baud = 0;
    if (EnvNumber("SPINXLAT_SERIAL_TX", 0, 31, tx, c.error) && EnvNumber("SPINXLAT_SERIAL_RX", 0, 31, rx, c.error) &&
        EnvNumber("SPINXLAT_SERIAL_BAUD", 1, 100000000, baud, c.error) && tx == rx)
        c.error = "SPINXLAT_SERIAL_TX and SPINXLAT_SERIAL_RX name the same pin";
    c.tx_pin = static_cast<int>(tx);
    c.rx_pin = static_cast<int>(rx);
    c.baud = static_cast<std::uint32_t>(baud);
    if (const char* w = std::getenv("SPINXLAT_WAVEFORM")) c.waveform = w;
    return c;
}

struct BridgeEvent {
    std::uint64_t when;
    std::uint32_t mask, values;  // the pins of mask take these levels
};

struct Bridge {
    BridgeConfig config;
    std::uint32_t tx_mask = 0, rx_mask = 0;
    std::uint32_t freq = 80000000;

    std::mutex m;  // the two queues (the observer adds to them), last_levels
    std::vector<BridgeEvent> line_events, wave_events;
    std::uint32_t last_levels = 0;  // as the last event left them

    // The poller's own (only it and Finish touch these).
    SerialReceiver receiver;
    SerialSender sender;
    WaveformWriter wave;
    std::FILE* wave_file = nullptr;
    std::vector<BridgeEvent> line_held, wave_held;  // taken, not yet passed on
    std::uint64_t line_time = 0;                    // the last change passed to the receiver
    bool tx_seen = false;  // a cog has driven the transmit pin
    std::chrono::steady_clock::time_point line_active{};  // when the last change of it was taken
    bool input_wait_told = false;
    std::chrono::steady_clock::time_point input_since{};

    std::thread poller;
    std::atomic<bool> running{false}, stop{false}, finished{false};
    std::mutex finish_m;
};

inline Bridge& TheBridge() {
    static Bridge* bridge = new Bridge();  // never destroyed: cogs may still change pins at exit
    return *bridge;
}

// The observer: every change of the levels, under the pins' lock. Each event
// keeps only the pins that changed in it: cogs stamp with clocks of their own,
// so another pin's change, stamped by another cog, may sort into the middle
// of a frame, where the levels it saw would be wrong.
inline void BridgeSees(std::uint32_t levels, std::uint64_t when) {
    Bridge& b = TheBridge();
    std::uint32_t driven = spin_pins::PinsDriven();
    levels |= b.tx_mask & ~driven;  // the PC's receiver sees an undriven line high
    std::lock_guard<std::mutex> g(b.m);
    std::uint32_t changed = levels ^ b.last_levels;
    b.last_levels = levels;
    // The attached line's pin, undriven, shows the line's level, not this one.
    if (b.config.serial && (b.rx_mask & ~driven)) changed &= ~b.rx_mask;
    if (b.config.serial && (changed & b.tx_mask)) b.line_events.push_back(BridgeEvent{when, b.tx_mask, levels});
    if (b.wave_file && changed) b.wave_events.push_back(BridgeEvent{when, changed, levels});
}

// Until when the transmit line is known: no cog that drives it can still make
// a change stamped before. An emulated cog is known up to the clock it last
// showed. A Spin cog's pin clock (SetRealLag) goes back when a waitcnt of it
// ends late, so it is known up to the target it waits for, and otherwise up
// to its pin clock less 100 ms: a Spin cog that the host does not run for
// longer may show its changes too late to be read. An undriven line is high
// until some cog drives it.
inline std::uint64_t LineHorizon(Bridge& b, std::uint64_t now) {
    spin_pins::PinState& s = spin_pins::Pins();
    std::uint64_t h = UINT64_MAX, margin = b.freq / 10;
    std::lock_guard<std::mutex> g(s.m);
    for (int c = 0; c < 8; c++) {
        if (!(s.dira[c] & b.tx_mask)) continue;
        std::uint64_t t = s.clock[c].load(std::memory_order_acquire);
        if (s.real_time[c].load(std::memory_order_relaxed)) {
            std::uint64_t pin_now = spin_pins::RealPinClock(c, now);
            t = pin_now > margin ? pin_now - margin : 0;
            std::uint64_t waits = s.wait_until[c].load(std::memory_order_acquire);
            if (waits) t = std::min(t, waits);
        }
        h = std::min(h, t);
    }
    return h;
}

// Passes the held events stamped up to `until` on, in time order.
template <class Pass>
inline void PassEvents(std::vector<BridgeEvent>& held, std::uint64_t until, Pass pass) {
    std::stable_sort(held.begin(), held.end(),
                     [](const BridgeEvent& x, const BridgeEvent& y) { return x.when < y.when; });
    std::size_t n = 0;
    while (n < held.size() && held[n].when <= until) pass(held[n++]);
    held.erase(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(n));
}

// Shows the bytes the receiver has read.
inline void ShowReceived(Bridge& b) {
    if (b.receiver.out.empty()) return;
    Console& c = TheConsole();
    std::lock_guard<std::mutex> g(c.out_m);
    for (unsigned char ch : b.receiver.out) PutConsole(c, ch);
    std::fflush(stdout);
    b.receiver.out.clear();
}

// Sends what standard input has, once the rate is known (given, or the first
// burst the program sent has been read), and a cog has driven the transmit
// pin (so that the input of a program that talks through the console
// stand-ins stays theirs). Input goes while the program's line is quiet (its
// last burst read, and no change of it for 20 ms of the host's time): as a
// person types once a prompt has shown, so that a program gets piped input
// after what it prints before it, not into a driver's buffer while it prints
// (an emulated cog's clock runs ahead of the Spin cogs that feed it, so the
// line's own idle times do not tell).
inline void SendInput(Bridge& b, std::uint64_t now) {
    if (spin_pins::PinsDriven() & b.tx_mask) b.tx_seen = true;
    if (!b.tx_seen) return;
    if (b.receiver.measured &&
        (!b.receiver.Quiet() || std::chrono::steady_clock::now() - b.line_active < std::chrono::milliseconds(20)))
        return;
    double bit = b.receiver.bit;
    if (!b.receiver.measured) {  // not known: the input waits; say so once, after two seconds
        auto t = std::chrono::steady_clock::now();
        if (b.input_since == std::chrono::steady_clock::time_point{}) b.input_since = t;
        if (!b.input_wait_told && t - b.input_since > std::chrono::seconds(2)) {
            Console& c = TheConsole();
            std::lock_guard<std::mutex> g(c.in_m);
            if (c.in_pos < c.in.size()) {
                std::fprintf(stderr, "spin: serial input waits until the program sends a byte on pin %d "
                                     "(or SPINXLAT_SERIAL_BAUD gives the rate)\n", b.config.tx_pin);
                b.input_wait_told = true;
            }
        }
        return;
    }
    std::uint64_t ticks = static_cast<std::uint64_t>(Nearest(bit));
    for (int32_t ch; (ch = TakeInput(0)) >= 0;) {
        // Two milliseconds ahead: a Spin cog waiting on the line notices
        // the frame before its start bit.
        b.sender.Send(static_cast<unsigned char>(ch), now + b.freq / 500, ticks);
        if (!b.wave_file) continue;
        const SerialSender::Frame& f = b.sender.frames.back();
        for (int k = 0; k < SerialSender::kFrameBits; k++)
            b.wave_held.push_back(BridgeEvent{f.start + k * ticks, b.rx_mask, (f.bits >> k) & 1u ? b.rx_mask : 0u});
    }
}

// One look: takes the changes, reads the line up to its horizon, sends input,
// writes the waveform's changes (at the end, everything).
inline void BridgeStep(Bridge& b, bool end) {
    // The horizon first: every change stamped before it has been queued by
    // the time it was shown, so the queue taken after holds them all.
    std::uint64_t now = Ticks();
    std::uint64_t h = end || !b.config.serial ? UINT64_MAX : LineHorizon(b, now);
    {
        std::lock_guard<std::mutex> g(b.m);
        if (!b.line_events.empty()) b.line_active = std::chrono::steady_clock::now();
        b.line_held.insert(b.line_held.end(), b.line_events.begin(), b.line_events.end());
        b.wave_held.insert(b.wave_held.end(), b.wave_events.begin(), b.wave_events.end());
        b.line_events.clear();
        b.wave_events.clear();
    }
    if (b.config.serial) {
        PassEvents(b.line_held, h, [&b](const BridgeEvent& e) {
            b.line_time = std::max(b.line_time, e.when);  // a late change counts from the last one
            b.receiver.Change((e.values & b.tx_mask) != 0, b.line_time);
        });
        if (end) b.receiver.Finish();
        else b.receiver.Advance(h);
        ShowReceived(b);
        if (!end) SendInput(b, now);
    }
    // The waveform's changes stamped more than a second ago (all at the end).
    if (b.wave_file) {
        std::uint64_t until = end ? UINT64_MAX : now > b.freq ? now - b.freq : 0;
        PassEvents(b.wave_held, until, [&b](const BridgeEvent& e) { b.wave.Change(e.when, e.mask, e.values); });
    }
}

inline void BridgeLoop() {
    Bridge& b = TheBridge();
    while (!b.stop.load(std::memory_order_acquire)) {
        BridgeStep(b, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Ends the bridge: reads the rest of the line, writes the waveform. Once; from
// any thread (RunProgram, the exit of the program, a cog that reboots).
inline void CloseBridge() {
    Bridge& b = TheBridge();
    if (!b.running.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> g(b.finish_m);
    if (b.finished.exchange(true)) return;
    b.stop.store(true, std::memory_order_release);
    if (b.poller.joinable()) {
        if (b.poller.get_id() == std::this_thread::get_id()) b.poller.detach();
        else b.poller.join();
    }
    BridgeStep(b, true);
    if (b.wave_file) {
        if (!b.wave.Finish(b.wave_file)) std::fprintf(stderr, "spin: could not write %s\n", b.config.waveform.c_str());
        std::fclose(b.wave_file);
        b.wave_file = nullptr;
    }
    std::fflush(stdout);
}

// Starts the bridge as the environment asks (see above); a second call does nothing.
inline void BeginBridge() {
    Bridge& b = TheBridge();
    if (b.running.exchange(true)) return;
    b.config = ReadBridgeConfig();
    if (!b.config.error.empty()) std::fprintf(stderr, "spin: %s: ignored\n", b.config.error.c_str());
    b.freq = Host().freq.load(std::memory_order_relaxed);
    b.tx_mask = 1u << b.config.tx_pin;
    b.rx_mask = 1u << b.config.rx_pin;
    b.receiver.glitch = b.freq / 2000000u;
    b.receiver.clock_hz = b.freq;
    if (b.config.baud) b.receiver.FixRate(static_cast<double>(b.freq) / b.config.baud);
    std::uint64_t now = Ticks();
    if (!b.config.waveform.empty()) {
        b.wave_file = std::fopen(b.config.waveform.c_str(), "w");
        std::uint32_t levels = spin_pins::PinLevels(static_cast<std::uint32_t>(now));
        if (b.config.serial) levels |= b.rx_mask;  // the line idles high
        if (!b.wave_file || !b.wave.Open(levels, b.freq)) {
            std::fprintf(stderr, "spin: cannot write the waveform to %s\n", b.config.waveform.c_str());
            if (b.wave_file) std::fclose(b.wave_file);
            b.wave_file = nullptr;
        }
    }
    b.last_levels = spin_pins::PinLevels(static_cast<std::uint32_t>(now)) | (b.tx_mask & ~spin_pins::PinsDriven());
    if (b.config.serial) spin_pins::AttachLine(&b.sender, b.rx_mask);
    if (!b.config.serial && !b.wave_file) return;
    spin_pins::SetPinObserver(BridgeSees);
    std::atexit(CloseBridge);
    b.poller = std::thread(BridgeLoop);
}

}  // namespace spin_rt

#endif  // SPINXLAT_SPIN_BRIDGE_H
