// The emulated cog's hot loop: cogbench [SECONDS] runs 1, 2, 4 and 8 cogs at
// once, each a sandbox cog on a thread of its own (the same loop a program's
// cog runs, without the cog table's checks between batches), on two images,
// and prints a Markdown row per count: emulated instructions per second per
// cog, and in all.
//   alu: a loop of register instructions with wz/wc, a conditional and a djnz
//        (the shape of a float or CRC routine's inner loop);
//   hub: the same with a rdlong and a wrlong in every pass (a mailbox loop),
//        which take the hub window's 8 to 23 clocks on the chip.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "spin_cog.h"

using spin_cog::Encode;

namespace {

enum : std::uint32_t { RDLONG = 2, WRLONG = 2, ROL = 9, XOR = 27, ADD = 32, SUB = 33, AND = 24, MOV = 40, DJNZ = 57 };
constexpr std::uint32_t Z = 8, C = 4, R = 2, I = 1, ALWAYS = 15, IF_C = 12;

void Alu(spin_cog::Cog& g) {
    std::uint32_t code[] = {
        Encode(MOV, R | I, ALWAYS, 0x20, 100),       // $0 mov n, #100
        Encode(ADD, Z | C | R, ALWAYS, 0x21, 0x22),  // $1 add a, b wz wc
        Encode(ROL, R | I, ALWAYS, 0x22, 3),         // $2 rol b, #3
        Encode(XOR, R, ALWAYS, 0x21, 0x22),          // $3 xor a, b
        Encode(SUB, R | I, IF_C, 0x21, 1),           // $4 if_c sub a, #1
        Encode(AND, Z | R, ALWAYS, 0x23, 0x21),      // $5 and m, a wz
        Encode(DJNZ, R | I, ALWAYS, 0x20, 1),        // $6 djnz n, #1
        Encode(23, I, ALWAYS, 0, 0),                 // $7 jmp #0
    };
    for (std::uint32_t i = 0; i < 8; i++) g.ram[i] = code[i];
    g.ram[0x21] = 0x12345678;
    g.ram[0x22] = 0x9ABCDEF1;
    g.ram[0x23] = 0xFFFF;
}

void Hub(spin_cog::Cog& g) {
    Alu(g);
    g.ram[5] = Encode(RDLONG, Z | R, ALWAYS, 0x23, 0x24);  // rdlong m, p wz
    g.ram[7] = Encode(WRLONG, 0, ALWAYS, 0x21, 0x24);      // wrlong a, p
    g.ram[8] = Encode(23, I, ALWAYS, 0, 0);                // jmp #0
    g.ram[0x24] = 0x4000 + 64 * static_cast<std::uint32_t>(g.id);
}

double Measure(void (*image)(spin_cog::Cog&), int cogs, double seconds, double* total) {
    std::atomic<bool> stop{false};
    std::vector<std::uint64_t> done(static_cast<std::size_t>(cogs));
    std::vector<std::thread> threads;
    for (int k = 0; k < cogs; k++) {
        threads.emplace_back([&, k] {
            spin_cog::Cog g;
            g.id = k;
            image(g);
            while (!stop.load(std::memory_order_relaxed)) spin_cog::Run(g, 1u << 20);
            done[static_cast<std::size_t>(k)] = g.executed;
        });
    }
    auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    stop = true;
    for (auto& t : threads) t.join();
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::uint64_t sum = 0;
    for (std::uint64_t d : done) sum += d;
    *total = static_cast<double>(sum) / elapsed;
    return *total / cogs;
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
    std::printf("| image | cogs | M instructions/s per cog | M instructions/s in all |\n|---|---:|---:|---:|\n");
    struct Image {
        const char* name;
        void (*load)(spin_cog::Cog&);
    };
    for (Image im : {Image{"alu", Alu}, Image{"hub", Hub}}) {
        for (int cogs : {1, 2, 4, 8}) {
            double total;
            double per = Measure(im.load, cogs, seconds, &total);
            std::printf("| %s | %d | %.0f | %.0f |\n", im.name, cogs, per / 1e6, total / 1e6);
            std::fflush(stdout);
        }
    }
    return 0;
}
