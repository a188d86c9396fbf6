// spin_waveform.h - a Value Change Dump of the pins: every change of the run,
// with the time in system clocks (the unwrapped cnt: cnt is the time modulo
// 2^32), one 1-bit signal P0..P31 for each pin that changes.
//
// The changes go to a temporary file as they come (each pin has a fixed
// identifier, '!' + its number); Finish writes the header, which declares only
// the pins that changed, their first levels and then that file. Changes must
// come in time order; one stamped before the last written is written at it.
#ifndef SPINXLAT_SPIN_WAVEFORM_H
#define SPINXLAT_SPIN_WAVEFORM_H

#include <cinttypes>
#include <cstdint>
#include <cstdio>

namespace spin_rt {

struct WaveformWriter {
    std::FILE* body = nullptr;   // the changes, until Finish
    std::uint32_t first = 0;     // the levels at the start
    std::uint32_t levels = 0;    // the levels after the last change
    std::uint32_t changed = 0;   // the pins that have changed
    std::uint64_t time = 0;      // the time of the last change written
    bool timed = false;          // a "#time" line has been written
    std::uint32_t clock_hz = 0;  // for the header's note

    bool Open(std::uint32_t start_levels, std::uint32_t hz) {
        body = std::tmpfile();
        first = levels = start_levels;
        clock_hz = hz;
        return body != nullptr;
    }

    // The pins of `mask` take the levels of `values` at time t.
    void Change(std::uint64_t t, std::uint32_t mask, std::uint32_t values) {
        std::uint32_t diff = (levels ^ values) & mask;
        if (!diff || !body) return;
        if (t < time) t = time;
        if (!timed || t != time) std::fprintf(body, "#%" PRIu64 "\n", t);
        time = t;
        timed = true;
        for (unsigned pin = 0; pin < 32; pin++)
            if (diff & (1u << pin)) std::fprintf(body, "%c%c\n", (values >> pin) & 1u ? '1' : '0', Id(pin));
        levels ^= diff;
        changed |= diff;
    }

    // Writes the dump to `out`; false when a write failed.
    bool Finish(std::FILE* out) {
        if (!body) return false;
        std::fprintf(out, "$comment spinxlat: the pins of a run; one time unit is one system clock"
                          " (clkfreq %" PRIu32 " Hz) $end\n", clock_hz);
        std::fprintf(out, "$timescale 1 ns $end\n$scope module propeller $end\n");
        for (unsigned pin = 0; pin < 32; pin++)
            if (changed & (1u << pin)) std::fprintf(out, "$var wire 1 %c P%u $end\n", Id(pin), pin);
        std::fprintf(out, "$upscope $end\n$enddefinitions $end\n#0\n$dumpvars\n");
        for (unsigned pin = 0; pin < 32; pin++)
            if (changed & (1u << pin)) std::fprintf(out, "%c%c\n", (first >> pin) & 1u ? '1' : '0', Id(pin));
        std::fprintf(out, "$end\n");
        std::rewind(body);
        char buf[65536];
        std::size_t n;
        bool ok = true;
        while ((n = std::fread(buf, 1, sizeof buf, body)) > 0) ok = std::fwrite(buf, 1, n, out) == n && ok;
        ok = !std::ferror(body) && ok;
        std::fclose(body);
        body = nullptr;
        return std::fflush(out) == 0 && !std::ferror(out) && ok;
    }

private:
    static char Id(unsigned pin) { return static_cast<char>('!' + pin); }
};

}  // namespace spin_rt

#endif  // SPINXLAT_SPIN_WAVEFORM_H
