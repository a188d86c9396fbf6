// Checks the serial bridge's pieces (spin_serial.h) and the waveform writer
// (spin_waveform.h) on lines made here, change by change, with exact stamps:
// the receiver's bytes and its recognition of the bit rate, the sender's
// levels, the two joined, and the Value Change Dump's text; and the pins that
// counters in NCO and DUTY drive (spin_pins.h). Built as C++17 and with -m32.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "check.h"
#include "spin_pins.h"
#include "spin_serial.h"
#include "spin_waveform.h"

using spin_rt::SerialReceiver;
using spin_rt::SerialSender;

// A line of 8N1 frames: start at t0, `bit` clocks a bit, `gap` idle bits after
// each stop bit; jitter[i % n] clocks added to the i-th change.
struct LineShape {
    double bit;
    int gap;
    std::vector<int> jitter;
};

static std::uint64_t Feed(SerialReceiver& rx, const std::string& bytes, const LineShape& shape, std::uint64_t t0) {
    double t = static_cast<double>(t0);
    std::size_t change = 0;
    bool level = true;
    auto put = [&](bool high, double at) {
        if (high == level) return;
        level = high;
        int j = shape.jitter.empty() ? 0 : shape.jitter[change++ % shape.jitter.size()];
        rx.Change(high, static_cast<std::uint64_t>(at) + static_cast<std::uint64_t>(static_cast<std::int64_t>(j)));
    };
    for (unsigned char b : bytes) {
        put(false, t);                       // start bit
        for (int i = 0; i < 8; i++) put(((b >> i) & 1) != 0, t + shape.bit * (1 + i));
        put(true, t + shape.bit * 9);        // stop bit
        t += shape.bit * (10 + shape.gap);
    }
    return static_cast<std::uint64_t>(t);
}

static void ExpectText(const std::string& got, const std::string& want, int line) {
    Check(got == want, got.c_str(), static_cast<long>(got.size()), static_cast<long>(want.size()), line);
}

struct RxCase {
    const char* what;
    std::string bytes;
    LineShape shape;
};

static void TestReceiverRecognises() {
    const RxCase cases[] = {
        {"9600 baud at 80 MHz", "Hello, pins!\r", {8333, 0, {}}},
        {"115200 baud, one idle bit between frames", "115200\r\n", {694, 1, {}}},
        // The first byte has no one-bit pulse (its shortest is 2 bits): the
        // burst is read with the rate its later bytes show.
        {"a burst that starts with a byte of two-bit pulses", std::string("\x0c") + "0 and more", {2083, 0, {}}},
        // A Spin-timed sender: each change up to a tenth of a bit early or late.
        {"a jittery line", "jitter: ok\r", {8333, 2, {500, -700, 300, 800, -400, 0, 600}}},
        {"bytes with bit 7 set", "\xff\x80\x7f\x01\xaa\x55", {694, 0, {}}},
        // Low pulses of 5 and 3 bits only: the bit time is a third of the shortest.
        {"a lone byte without a one-bit low pulse", "\x10", {694, 0, {}}},
    };
    for (const RxCase& c : cases) {
        SerialReceiver rx;
        std::uint64_t end = Feed(rx, c.bytes, c.shape, 1000000);
        rx.Advance(end + static_cast<std::uint64_t>(c.shape.bit * 100));
        ExpectText(rx.out, c.bytes, __LINE__);
        if (rx.out != c.bytes) std::printf("  case: %s\n", c.what);
    }
}

static void TestReceiverTiming() {
    // A fixed rate reads each frame as soon as its stop bit is decided.
    SerialReceiver rx;
    rx.FixRate(694);
    std::uint64_t end = Feed(rx, "AB", {694, 0, {}}, 5000);
    rx.Advance(5000 + 694 * 9);  // the first stop bit's middle not reached
    ExpectText(rx.out, "", __LINE__);
    rx.Advance(5000 + 694 * 10);
    ExpectText(rx.out, "A", __LINE__);
    rx.Advance(end);
    ExpectText(rx.out, "AB", __LINE__);

    // Recognised: a burst waits for two idle frame times, or the end.
    SerialReceiver burst;
    end = Feed(burst, "hi", {8333, 0, {}}, 1000);
    burst.Advance(end + 8333 * 5);
    ExpectText(burst.out, "", __LINE__);
    burst.Advance(end + 8333 * 21);
    ExpectText(burst.out, "hi", __LINE__);
    end = Feed(burst, "!", {8333, 0, {}}, end + 8333 * 40);
    burst.Finish();
    ExpectText(burst.out, "hi!", __LINE__);

    // A low pulse shorter than half a bit is no start bit; a line held low
    // past the stop bit (a break) gives no byte.
    SerialReceiver noisy;
    noisy.FixRate(8333);
    noisy.Change(false, 100000);
    noisy.Change(true, 101000);
    end = Feed(noisy, "x", {8333, 0, {}}, 200000);
    noisy.Change(false, end + 8333);
    noisy.Change(true, end + 8333 * 30);
    Feed(noisy, "y", {8333, 0, {}}, end + 8333 * 40);
    noisy.Finish();
    ExpectText(noisy.out, "xy", __LINE__);
    EXPECT(noisy.framing_errors, 1);

    // A glitch shorter than `glitch` clocks (a cog setting dira before outa)
    // does not count as a bit time.
    SerialReceiver start;
    start.glitch = 40;
    start.Change(false, 500);
    start.Change(true, 510);
    Feed(start, "ok", {8333, 0, {}}, 100000);
    start.Finish();
    ExpectText(start.out, "ok", __LINE__);

    // A long stream is read in pieces (64 frames at most wait) and in linear time.
    SerialReceiver stream;
    std::string text;
    for (int i = 0; i < 5000; i++) text += static_cast<char>('a' + i % 26);
    std::uint64_t t = 7;
    std::size_t most_waiting = 0, fed = 0;
    for (char ch : text) {
        t = Feed(stream, std::string(1, ch), {694, 0, {}}, t);
        stream.Advance(t);
        most_waiting = std::max(most_waiting, ++fed - stream.out.size());
    }
    stream.Finish();
    ExpectText(stream.out, text, __LINE__);
    EXPECT(most_waiting <= 66, 1);
}

// Bursts apart: a lone space (its shortest low pulse is two bits) keeps the
// rate of the bursts before it; a slower rate later, and a faster one, are
// taken up.
static void TestRateChanges() {
    SerialReceiver rx;
    std::uint64_t t = Feed(rx, "hi", {694, 0, {}}, 1000);
    const struct {
        const char* text;
        double bit;
    } bursts[] = {{" ", 694}, {"  ", 694}, {"slow", 8333}, {" ", 8333}, {"fast", 694}};
    for (const auto& burst : bursts) {
        rx.Advance(t + 8333 * 30);
        t = Feed(rx, burst.text, {burst.bit, 0, {}}, t + 8333 * 40);
    }
    rx.Finish();
    ExpectText(rx.out, "hi   slow fast", __LINE__);
}

static void TestSender() {
    SerialSender tx;
    EXPECT(tx.Level(0), 1);  // idle high
    tx.Send('A', 10000, 100);  // 'A' = $41: bits 1, 0, 0, 0, 0, 0, 1, 0
    const int want[] = {0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 1};
    for (int k = 0; k < 11; k++) {
        EXPECT(tx.Level(10000 + 100 * k), want[k]);
        EXPECT(tx.Level(10000 + 100 * k + 99), want[k]);
    }
    EXPECT(tx.Level(9999), 1);
    EXPECT(tx.Level(10000 + 1100), 1);
    // The next frame follows the first, and every time a cog has read at.
    tx.Send('B', 0, 100);
    EXPECT(tx.frames.back().start >= 10000 + 1100, 1);
    EXPECT(tx.Level(50000), 1);
    tx.Send('C', 0, 100);
    EXPECT(tx.frames.back().start > 50000, 1);
    EXPECT(tx.Busy(50000), 1);
    EXPECT(tx.Busy(tx.BusyUntil()), 0);
    tx.Trim(tx.BusyUntil());
    EXPECT(tx.frames.size(), 0);
}

// The sender's line read by the receiver, sampled at every clock where it changes.
static void TestLoop() {
    const std::uint64_t rates[] = {8333, 694, 80};
    for (std::uint64_t bit : rates) {
        SerialSender tx;
        SerialReceiver rx;
        std::string text = "loop \x01\xfe\r\n";
        for (unsigned char ch : text) tx.Send(ch, 1000, bit);
        bool level = true;
        std::uint64_t end = tx.BusyUntil() + bit * 30;
        for (std::uint64_t t = 0; t < end; t += bit / 4) {
            bool now = tx.Level(t);
            if (now != level) rx.Change(now, t);
            level = now;
        }
        rx.Finish();
        ExpectText(rx.out, text, __LINE__);
    }
}

static std::string Slurp(std::FILE* f) {
    std::rewind(f);
    std::string s;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    return s;
}

static void TestWaveform() {
    spin_rt::WaveformWriter w;
    EXPECT(w.Open(1u << 31, 80000000), 1);
    w.Change(1000, 1u << 5, 1u << 5);          // P5 up
    w.Change(1000, 1u << 6, 1u << 6);          // P6 up at the same time
    w.Change(5000, ~0u, 1u << 31);             // P5 and P6 down, P31 stays
    w.Change(4000, 1u << 5, 1u << 5);          // late: written at 5000
    w.Change(9000, 1u << 31, 0);               // P31 down
    w.Change(9500, 1u << 7, 0);                // no change: nothing
    std::FILE* out = std::tmpfile();
    EXPECT(w.Finish(out), 1);
    ExpectText(Slurp(out),
               "$comment spinxlat: the pins of a run; one time unit is one system clock (clkfreq 80000000 Hz) $end\n"
               "$timescale 1 ns $end\n"
               "$scope module propeller $end\n"
               "$var wire 1 & P5 $end\n"
               "$var wire 1 ' P6 $end\n"
               "$var wire 1 @ P31 $end\n"
               "$upscope $end\n"
               "$enddefinitions $end\n"
               "#0\n$dumpvars\n0&\n0'\n1@\n$end\n"
               "#1000\n1&\n1'\n"
               "#5000\n0&\n0'\n1&\n"
               "#9000\n0@\n",
               __LINE__);
    std::fclose(out);
}

// Counters drive their pins where the cog's DIRA is set: NCO with PHS bit
// 31, DUTY with the carry, the differential modes BPIN inverted. FRQ is
// 2^30, so PHS goes 0, 2^30, 2^31, 3 * 2^30, 0 (a carry), ... a clock.
static void TestCounterPins() {
    const std::uint32_t kNco = 4u << 26, kNcoDiff = 5u << 26, kDuty = 6u << 26;
    struct Case {
        std::uint32_t ctr, dira;
        std::uint32_t want[5];  // the levels of pins 3 and 4 at clocks 1000..1004
    } cases[] = {
        {kNco | 3, 1u << 3, {0, 0, 8, 8, 0}},
        {kNcoDiff | 4u << 9 | 3, 3u << 3, {16, 16, 8, 8, 16}},
        {kDuty | 3, 1u << 3, {0, 0, 0, 0, 8}},
        {kNco | 3, 0, {0, 0, 0, 0, 0}},  // no DIRA: the counter drives nothing
    };
    for (const Case& c : cases) {
        spin_pins::SetOutputsAt(6, 0, c.dira, 900);
        spin_pins::SetPinCounter(6, 1, c.ctr, 1u << 30, 0, 1000);
        for (int i = 0; i < 5; i++) EXPECT(spin_pins::PinLevelsAt(6, 1000 + i) & (3u << 3), c.want[i]);
    }
    spin_pins::ClearPinOutputs(6, 2000);
    EXPECT(spin_pins::PinLevelsAt(6, 2002) & (3u << 3), 0);
}

int main() {
    TestReceiverRecognises();
    TestReceiverTiming();
    TestRateChanges();
    TestSender();
    TestLoop();
    TestWaveform();
    TestCounterPins();
    return Summary();
}
