// spin_cog.h - an emulated Propeller 1 cog: the assembly a program starts with
// cognew(@entry, par) or coginit(id, @entry, par) runs here, one instruction at
// a time, as the chip runs it.
//
// The emulator itself is runtime/spin_cog.cpp, compiled once per program
// (spinxlat --main, the CMake target spinxlat::runtime and the e2e runner bring
// it in). Generated code needs only spin.h: cognew of a hub address calls
// StartAssemblyCog (spin_host.h). This header is for the host's own tools: the
// tests, the fuzz target and the bench run a cog as a sandbox (attached =
// false): no thread, no cog table, waits that do not sleep.
//
// Cog RAM is 512 longs: $000-$1EF are loaded from the hub; at $1F0-$1FF the
// array holds the shadow RAM behind the read-only registers (PAR, CNT, INA,
// INB) and behind PHSA/PHSB, and the values of the other registers (OUTA ...
// VSCL). A destination always reads the array; a source at $1F0-$1FF reads the
// register (Source in spin_cog.cpp).
#ifndef SPINXLAT_SPIN_COG_H
#define SPINXLAT_SPIN_COG_H

#include "spin.h"

#include <cstdint>

namespace spin_cog {

// Special register addresses.
enum : std::uint32_t {
    kPar = 0x1F0, kCnt, kIna, kInb, kOuta, kOutb, kDira, kDirb,
    kCtra, kCtrb, kFrqa, kFrqb, kPhsa, kPhsb, kVcfg, kVscl
};

enum class Halt {
    kBudget,   // the instructions asked for have run
    kStopped,  // the cog was stopped (by itself or another cog)
    kBlocked,  // a sandbox cog waits for pins that nothing else can change
};

struct Cog {
    std::uint32_t ram[512] = {};
    std::uint32_t pc = 0;
    bool z = false, c = false;
    int id = 0;
    bool attached = false;        // a cog of the program's cog table, on a thread of its own
    unsigned generation = 0;      // the cog table's generation of the slot while it runs (attached)
    std::uint32_t par = 0;        // the PAR register (ram[kPar] is its shadow)
    std::uint64_t clock = 0;      // the cog's virtual clock: cnt reads its low 32 bits
    std::uint32_t phs[2] = {};    // phsa/phsb at phs_since
    std::uint64_t phs_since[2] = {};
    std::uint64_t video_ready = 0;    // when the video generator takes the next waitvid
    std::uint64_t last_activity = 0;  // clock of the last hub write, pin change or cog/lock operation
    // Since the last activity the cog has read the outside world as a wait
    // loop does: cnt, ina, a phs, or a hub long it read just before with the
    // same value (spin_cog.cpp, Pace).
    bool polled = false;
    std::uint32_t last_read = 0xFFFFFFFFu, last_read_value = 0;
    std::uint32_t sandbox_locks = 0;  // the lock bits of a sandbox cog
    std::uint64_t executed = 0;       // instructions executed (not counting those skipped by their condition)
};

// Loads a cog as the chip's coginit does: 496 longs from hub address code
// (rounded down to a long, modulo 64 KiB), $1F0-$1FF cleared, PAR = par & $FFFC,
// PC 0, flags clear, the clock at `clock`.
void Load(Cog& g, std::uint32_t code, std::uint32_t par, int id, std::uint64_t clock);

// Runs at most `budget` instructions.
Halt Run(Cog& g, std::uint64_t budget);

// The hub address a cog reaches for `address`: modulo 64 KiB, as the chip's
// 16-bit hub bus. Every hub access of a cog goes through here.
inline unsigned char* HubAt(std::uint32_t address) { return spin_rt::hub + (address & 0xFFFFu); }

// One instruction long from its fields (instr is the 6-bit opcode, zcri the
// wz/wc/wr/immediate bits, cond the 4-bit condition), for tests and benches.
constexpr std::uint32_t Encode(std::uint32_t instr, std::uint32_t zcri, std::uint32_t cond, std::uint32_t d,
                               std::uint32_t s) {
    return instr << 26 | (zcri & 15u) << 22 | (cond & 15u) << 18 | (d & 511u) << 9 | (s & 511u);
}

}  // namespace spin_cog

#endif  // SPINXLAT_SPIN_COG_H
