// The emulated cog on arbitrary cog images: the input is the cog RAM (up to
// 512 longs, little-endian, the rest zero) with the first long also choosing
// the flags and the clock's low bits; the cog runs as a sandbox for a bounded
// number of instructions. Any image must run without a crash or a sanitizer
// report, keep its pc inside cog RAM and touch only cog RAM and the hub.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "spin_cog.h"

// One input (libFuzzer's target, and the replay of saved inputs).
void CogFuzzOne(const std::uint8_t* data, std::size_t size) {
    spin_cog::Cog g;
    std::size_t n = size < sizeof g.ram ? size : sizeof g.ram;
    std::memcpy(g.ram, data, n);
    g.z = g.ram[0] & 1;
    g.c = (g.ram[0] >> 1) & 1;
    g.clock = g.ram[0] >> 16;
    g.par = g.ram[1] & 0xFFFC;
    g.id = static_cast<int>(g.ram[2] & 7);
    for (int round = 0; round < 4; round++) {
        spin_cog::Halt h = spin_cog::Run(g, 5000);
        if (g.pc >= 512) __builtin_trap();
        if (h != spin_cog::Halt::kBudget) break;
    }
}
