// spin_serial.h - 8N1 serial on a pin, as the pieces of the host's serial
// bridge: a receiver that turns the changes of a line into bytes, and a sender
// that turns bytes into the levels of a line at any clock.
//
// Both work on stamps, the unwrapped system-clock count of each change (the
// clock of the cog that made it), never on the host's wall time: a line is
// read exactly as its driver's code timed it, whatever the load of the host.
// A frame is 8N1, the line idling high: a start bit (low), 8 data bits with
// the lowest first, a stop bit (high).
#ifndef SPINXLAT_SPIN_SERIAL_H
#define SPINXLAT_SPIN_SERIAL_H

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace spin_rt {

// Without <cmath>, whose C functions (y0, j1, ...) would take names that
// generated code gives at namespace scope: the nearest whole number to a
// value >= 0, and the size of a difference.
inline double Nearest(double v) { return static_cast<double>(static_cast<std::uint64_t>(v + 0.5)); }
inline double Distance(double d) { return d < 0 ? -d : d; }

// A queue read from the front: the items before `first` are done. Drops them
// once they are all done or more than half, so that the cost stays linear.
template <class T>
inline void CompactFront(std::vector<T>& items, std::size_t& first) {
    if (first == items.size()) {
        items.clear();
        first = 0;
    } else if (first > 1024 && first * 2 > items.size()) {
        items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(first));
        first = 0;
    }
}

// ---------------------------------------------------------------------------
// The receiver. Changes come in time order (Change); Advance(h) says that the
// line has no change before h that it has not been told of. Bytes are added
// to `out`.
//
// The bit rate, when not given, is recognised from the line itself: every
// low pulse lasts a whole number of bit times (a high one may be the idle
// line between frames), and text has low pulses of one bit (a start bit
// before a data bit 1, a 0 between 1s). The changes of a burst are kept
// until the line has idled two frame times, or 64 frames are waiting, and the
// burst is then measured before it is read: the bit time is the longest of
// which every low pulse is a whole multiple within a fifth (the shortest low
// pulse, or a half, a third ... of it: a byte such as $10 has low pulses of 5
// and 3 bits), averaged over those pulses, unless that is a whole multiple of the bit time of earlier bursts
// that reads the burst without a framing error (a burst of bytes that have no
// one-bit low pulse, such as a lone space), refined by the frames read with it (the span from each start bit to the frame's last change,
// divided by the whole bits it covers), summed over the bursts that agree.
// So the first bytes of a burst are read with the rate its later ones show.
// Between bursts, a low pulse under three quarters of the bit time says at once
// that the rate is higher. Pulses shorter than `glitch` clocks (a cog that
// sets dira before outa) do not count as bits.
struct SerialReceiver {
    struct Edge {
        std::uint64_t when;
        bool high;  // the level after the change
    };

    double bit = 0;          // ticks per bit; 0: not known yet
    bool fixed = false;      // the rate was given: no recognition
    std::uint64_t glitch = 40;
    std::uint32_t clock_hz = 0;  // the system clock, for the common rates (0: not known)
    std::string out;         // bytes read, for the caller to take

    std::vector<Edge> edges;  // changes not yet read past (edges[first] on)
    std::size_t first = 0;
    std::uint64_t shortest = 0;            // the shortest pulse seen, 0: none
    double span_ticks = 0, span_bits = 0;  // the refinement's sums
    std::uint64_t framing_errors = 0;      // frames whose stop bit was low (no byte)
    bool measured = false;                 // a burst has been read: `bit` is the line's

    // Gives the rate: `ticks_per_bit` system clocks per bit, no recognition.
    void FixRate(double ticks_per_bit) {
        bit = ticks_per_bit;
        fixed = measured = ticks_per_bit > 0;
    }

    bool High() const { return edges.size() == first ? LastHigh() : edges.back().high; }

    // Every change has been read and the line idles high: the sender is quiet.
    bool Quiet() const { return edges.size() == first && LastHigh(); }

    // The line takes level `high` at `when` (when >= every earlier change).
    void Change(bool high, std::uint64_t when) {
        if (high == High()) return;
        // A low pulse lasts whole bits; a high one may be the idle line.
        if (high && edges.size() > first) NotePulse(when - edges.back().when);
        else if (high && have_last) NotePulse(when - last.when);
        edges.push_back(Edge{when, high});
    }

    // Reads every frame that the line up to `horizon` decides.
    void Advance(std::uint64_t horizon) { Read(horizon, false); }

    // The end of the line: reads what is left as if it idled for ever after.
    void Finish() { Read(UINT64_MAX, true); }

private:
    Edge last{0, true};      // the last change read past (the level before edges[first])
    bool have_last = false;

    bool LastHigh() const { return last.high; }

    void NotePulse(std::uint64_t pulse) {
        if (pulse < glitch || fixed) return;
        if (shortest == 0 || pulse < shortest) shortest = pulse;
        // A pulse well under the bit time: the rate is higher than thought.
        if (bit == 0 || static_cast<double>(pulse) < bit * 0.75) {
            bit = static_cast<double>(pulse);
            span_ticks = span_bits = 0;
        }
    }

    // The level at t, for t at or after the change before edges[from].
    bool LevelAt(std::size_t from, double t) const {
        auto at = std::upper_bound(edges.begin() + static_cast<std::ptrdiff_t>(from), edges.end(), t,
                                   [](double v, const Edge& e) { return v < static_cast<double>(e.when); });
        if (at == edges.begin() + static_cast<std::ptrdiff_t>(first)) return LastHigh();
        return (at - 1)->high;
    }

    // The first falling change at or after index i, or edges.size().
    std::size_t NextStart(std::size_t i) const {
        while (i < edges.size() && edges[i].high) i++;
        return i;
    }

    // Whether the pending changes may be read now (see above).
    bool BurstReady(std::uint64_t horizon) const {
        if (fixed) return true;
        std::size_t s = NextStart(first);
        if (s == edges.size()) return true;
        if (horizon <= edges.back().when) return false;
        double frame = bit * 10;
        if (static_cast<double>(horizon - edges[s].when) >= frame * 64) return true;
        return edges.back().high && static_cast<double>(horizon - edges.back().when) >= frame * 2;
    }

    enum FrameRead { kUndecided, kNoStart, kByte, kFramingError };

    // Reads one frame starting at the falling change edges[s] with bit time
    // `b`, if the line up to horizon decides it: the byte in `got`, and in
    // `next` the index of the first change after it.
    FrameRead Frame(std::size_t s, double b, std::uint64_t horizon, std::size_t& next, int& got) const {
        double start = static_cast<double>(edges[s].when);
        double stop = start + b * 9.5;
        if (stop >= static_cast<double>(horizon)) return kUndecided;
        next = s + 1;
        if (LevelAt(s, start + b / 2)) return kNoStart;  // high again within half a bit
        got = 0;
        for (int i = 0; i < 8; i++)
            if (LevelAt(s, start + b * (1.5 + i))) got |= 1 << i;
        while (next < edges.size() && static_cast<double>(edges[next].when) <= stop) next++;
        return LevelAt(s, stop) ? kByte : kFramingError;
    }

    // Adds the span of a frame read at edges[s] (to its last change) to the sums.
    void Measure(std::size_t s, std::size_t next, double b, double& ticks, double& bits) const {
        if (next <= s + 1) return;
        double span = static_cast<double>(edges[next - 1].when - edges[s].when);
        double n = Nearest(span / b);
        if (n >= 1) {
            ticks += span;
            bits += n;
        }
    }

    void Read(std::uint64_t horizon, bool end) {
        if (bit <= 0 || edges.size() == first) return;
        if (!end && !BurstReady(horizon)) return;
        if (!fixed) Refine(horizon);
        for (std::size_t s = NextStart(first); s < edges.size(); s = NextStart(first)) {
            std::size_t next = s;
            int got = 0;
            FrameRead r = Frame(s, bit, horizon, next, got);
            if (r == kUndecided) break;
            if (r == kByte) {
                out += static_cast<char>(got);
                measured = true;
            }
            if (r == kFramingError) framing_errors++;
            Forget(next);
        }
        if (NextStart(first) == edges.size()) Forget(edges.size());
    }

    // Whether a burst whose one-bit pulses say `own` needs a bit time of its
    // own: not when `own` is the present one, nor when it is a whole multiple
    // of it and the burst reads with the present one without a framing error
    // (a burst such as "  " has no one-bit low pulse: its shortest is two bits).
    bool Disagrees(double own, std::uint64_t horizon) const {
        if (Distance(own - bit) <= bit * 0.05) return false;
        double k = Nearest(own / bit);
        if (k < 2 || Distance(own - k * bit) > bit * 0.05 * k) return true;
        for (std::size_t s = NextStart(first); s < edges.size(); s = NextStart(s)) {
            std::size_t next = s;
            int got = 0;
            FrameRead r = Frame(s, bit, horizon, next, got);
            if (r == kUndecided) break;
            if (r == kFramingError) return true;
            s = next;
        }
        return false;
    }

    // The burst's own bit time: the mean of its one-bit low pulses (those
    // under 1.5 times the shortest, which a jitter of up to a fifth of a bit
    // keeps apart from two-bit ones), if every low pulse is a whole multiple
    // of it within a quarter; else the longest `least / k` (k = 2 to 9) that
    // is so (a byte such as $10 has low pulses of 5 and 3 bits only), as the
    // sum of the low pulses over the bits they make.
    double OwnBitTime(std::uint64_t least) const {
        double sum = 0, count = 0;
        for (std::size_t i = first + 1; i < edges.size(); i++) {
            double p = static_cast<double>(edges[i].when - edges[i - 1].when);
            if (edges[i].high && p >= static_cast<double>(least) && p < static_cast<double>(least) * 1.5) {
                sum += p;
                count++;
            }
        }
        double b = sum / count;
        for (int k = 1; k <= 9; k++, b = static_cast<double>(least) / k) {
            double ticks = 0, bits = 0;
            bool whole = true;
            for (std::size_t i = first + 1; i < edges.size() && whole; i++) {
                double p = static_cast<double>(edges[i].when - edges[i - 1].when);
                if (!edges[i].high || p < static_cast<double>(glitch)) continue;
                double m = Nearest(p / b);
                whole = m >= 1 && Distance(p / b - m) <= 0.25;
                ticks += p;
                bits += m;
            }
            if (whole && bits > 0) return k == 1 ? sum / count : ticks / bits;
        }
        return sum / count;
    }

    // A driver whose cog serves other work between bits (a four-port object)
    // moves its changes by a fifth of a bit and more, which the pulses cannot
    // measure but a receiver sampling mid-bit reads well: so of the common
    // rates, the one nearest `own` that reads every pending frame without a
    // framing error, if one does within a third of `own`; else `own`.
    double StandardNear(double own, std::uint64_t horizon) const {
        static const double kRates[] = {300,   600,   1200,  2400,   4800,   9600,   14400,  19200,  28800,
                                        38400, 57600, 76800, 115200, 230400, 250000, 460800, 921600, 1000000};
        double best = own, best_far = own / 3;
        for (double rate : kRates) {
            double b = static_cast<double>(clock_hz) / rate;
            if (clock_hz == 0 || Distance(b - own) >= best_far) continue;
            int bytes = 0, errors = 0;
            for (std::size_t s = NextStart(first); s < edges.size() && !errors; s = NextStart(s)) {
                std::size_t next = s;
                int got = 0;
                FrameRead r = Frame(s, b, horizon, next, got);
                if (r == kUndecided) break;
                bytes += r == kByte;
                errors += r == kFramingError;
                s = next;
            }
            if (bytes > 0 && errors == 0) {
                best = b;
                best_far = Distance(b - own);
            }
        }
        return best;
    }

    // The bit time that the pending changes show: their own (OwnBitTime),
    // unless it agrees with the one of earlier bursts, then refined by the
    // frames read with it, their spans added to those of earlier bursts.
    void Refine(std::uint64_t horizon) {
        std::uint64_t least = 0;
        for (std::size_t i = first + 1; i < edges.size(); i++) {
            std::uint64_t p = edges[i].when - edges[i - 1].when;
            if (edges[i].high && p >= glitch && (least == 0 || p < least)) least = p;
        }
        double b = bit;
        double own = least ? OwnBitTime(least) : 0;
        if (own > 0 && (!measured || Disagrees(own, horizon))) {  // start over with the burst's own
            b = StandardNear(own, horizon);
            span_ticks = span_bits = 0;
        }
        double ticks = span_ticks, bits = span_bits;
        for (std::size_t s = NextStart(first); s < edges.size(); s = NextStart(s)) {
            std::size_t next = s;
            int got = 0;
            FrameRead r = Frame(s, b, horizon, next, got);
            if (r == kUndecided) break;
            if (r == kByte) Measure(s, next, b, ticks, bits);
            s = next;
        }
        span_ticks = ticks;
        span_bits = bits;
        bit = bits > 0 ? ticks / bits : b;
    }

    // Drops the changes before index i.
    void Forget(std::size_t i) {
        if (i <= first) return;
        last = edges[i - 1];
        have_last = true;
        first = i;
        CompactFront(edges, first);
    }
};

// ---------------------------------------------------------------------------
// The sender: bytes become frames on a timeline, each after the one before
// and after every time a cog has read the line at, so that no cog's reading
// changes after it was made. Level(when) is the line at any clock; cogs call
// it from their threads. Frames are sent with two stop bits (11 bits).
struct SerialSender {
    static constexpr int kFrameBits = 11;

    struct Frame {
        std::uint64_t start;
        unsigned bits;  // bit k is the line in the frame's k-th bit time
    };

    std::mutex m;
    std::vector<Frame> frames;  // in time order; frames[first] on are not yet over
    std::size_t first = 0;
    std::uint64_t bit = 0;          // ticks per bit (guarded by m)
    std::atomic<std::uint64_t> idle_from{0};  // the line is high from here on
    std::atomic<std::uint64_t> seen{0};       // the latest reading, rounded up
    static constexpr std::uint64_t kSeenStep = 1024;

    // The line at `when` (from any thread).
    bool Level(std::uint64_t when) {
        NoteReading(when);
        if (when >= idle_from.load(std::memory_order_seq_cst)) return true;
        std::lock_guard<std::mutex> g(m);
        auto at = std::upper_bound(frames.begin() + static_cast<std::ptrdiff_t>(first), frames.end(), when,
                                   [](std::uint64_t v, const Frame& f) { return v < f.start; });
        if (at == frames.begin() + static_cast<std::ptrdiff_t>(first)) return true;
        const Frame& f = *(at - 1);
        std::uint64_t k = (when - f.start) / bit;
        return k >= kFrameBits || ((f.bits >> k) & 1u) != 0;
    }

    // Queues byte b, to start no earlier than `now`, at `ticks_per_bit`.
    void Send(unsigned char b, std::uint64_t now, std::uint64_t ticks_per_bit) {
        std::lock_guard<std::mutex> g(m);
        bit = ticks_per_bit ? ticks_per_bit : 1;
        std::uint64_t start = std::max(now, seen.load(std::memory_order_acquire) + kSeenStep);
        if (frames.size() > first) start = std::max(start, frames.back().start + kFrameBits * bit);
        // start bit 0, data bits 1-8, stop bits 9 and 10
        frames.push_back(Frame{start, (static_cast<unsigned>(b) << 1) | (3u << 9)});
        // A cog reading the line at the same moment either has its reading
        // seen here (the frame moves after it) or sees the frame (it then
        // waits for m): the two sequentially consistent pairs of Dekker's
        // pattern, here and in Level.
        for (;;) {
            idle_from.store(frames.back().start + kFrameBits * bit, std::memory_order_seq_cst);
            std::uint64_t s = seen.load(std::memory_order_seq_cst);
            if (s < frames.back().start) break;
            frames.back().start = s + kSeenStep;
        }
    }

    // The first clock after t at which the line changes; UINT64_MAX: none queued.
    std::uint64_t NextChange(std::uint64_t t) {
        std::lock_guard<std::mutex> g(m);
        auto at = std::upper_bound(frames.begin() + static_cast<std::ptrdiff_t>(first), frames.end(), t,
                                   [](std::uint64_t v, const Frame& f) { return v < f.start; });
        if (at != frames.begin() + static_cast<std::ptrdiff_t>(first)) {
            const Frame& f = *(at - 1);
            std::uint64_t k = (t - f.start) / bit;
            for (std::uint64_t j = k + 1; k < kFrameBits && j < kFrameBits; j++)
                if (((f.bits >> j) & 1u) != ((f.bits >> k) & 1u)) return f.start + j * bit;
        }
        return at == frames.end() ? UINT64_MAX : at->start;  // a start bit (the line idles high)
    }

    // The latest clock a cog has read the line at (rounded up).
    std::uint64_t LastReading() const { return seen.load(std::memory_order_seq_cst); }

    // Whether a frame is under way at t, or queued to start after it.
    bool Busy(std::uint64_t t) const { return t < idle_from.load(std::memory_order_acquire); }

    // When the queued frames end (0: none queued).
    std::uint64_t BusyUntil() {
        std::lock_guard<std::mutex> g(m);
        return frames.size() > first ? frames.back().start + kFrameBits * bit : 0;
    }

    // Drops the frames over before `horizon`: no cog reads before it any more.
    void Trim(std::uint64_t horizon) {
        std::lock_guard<std::mutex> g(m);
        while (first < frames.size() && frames[first].start + kFrameBits * bit <= horizon) first++;
        CompactFront(frames, first);
    }

private:
    void NoteReading(std::uint64_t when) {
        std::uint64_t s = seen.load(std::memory_order_seq_cst);
        while (when >= s && !seen.compare_exchange_weak(s, when + kSeenStep, std::memory_order_seq_cst)) {
        }
    }
};

}  // namespace spin_rt

#endif  // SPINXLAT_SPIN_SERIAL_H
