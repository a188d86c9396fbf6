// Checks the emulated cog (spin_cog.h): every instruction's result and flags
// against a table recorded from the simulator of the chip, the special
// registers, hub access, jumps and self-modifying code, timing, counters,
// faults, and cogs of the program started from C++ as generated code starts
// them (cognew of a hub address), sharing the cog table with Spin cogs.
// Images are written as instruction longs (spin_cog::Encode, the chip's
// instruction format), each the long the reference compiler assembles.
#include <cstring>
#include <string>
#include <thread>

#include "check.h"
#include "spin_cog.h"

using spin_cog::Cog;
using spin_cog::Encode;
using spin_cog::Halt;

namespace {

// Opcodes, in the chip's order (the instruction's bits 31-26).
enum : std::uint32_t {
    WRBYTE, WRWORD, WRLONG, HUBOP, MUL, MULS, ENC, ONES, ROR, ROL, SHR, SHL, RCR, RCL, SAR, REV,
    MINS, MAXS, MIN, MAX, MOVS, MOVD, MOVI, JMPRET, AND, ANDN, OR, XOR, MUXC, MUXNC, MUXZ, MUXNZ,
    ADD, SUB, ADDABS, SUBABS, SUMC, SUMNC, SUMZ, SUMNZ, MOV, NEG, ABS, ABSNEG, NEGC, NEGNC, NEGZ, NEGNZ,
    CMPS, CMPSX, ADDX, SUBX, ADDS, SUBS, ADDSX, SUBSX, CMPSUB, DJNZ, TJNZ, TJZ, WAITPEQ, WAITPNE, WAITCNT, WAITVID
};
constexpr std::uint32_t RDBYTE = WRBYTE, RDWORD = WRWORD, RDLONG = WRLONG;
// The effect bits: wz, wc, wr, immediate.
constexpr std::uint32_t Z = 8, C = 4, R = 2, I = 1;
constexpr std::uint32_t ALWAYS = 15, IF_Z = 10, IF_NZ = 5, IF_C = 12;

std::uint32_t Ins(std::uint32_t op, std::uint32_t zcri, std::uint32_t d, std::uint32_t s, std::uint32_t cond = ALWAYS) {
    return Encode(op, zcri, cond, d, s);
}

// A sandbox cog with `code` at $000.
Cog Sandbox(std::initializer_list<std::uint32_t> code) {
    Cog g;
    std::uint32_t i = 0;
    for (std::uint32_t v : code) g.ram[i++] = v;
    return g;
}

// ---------------------------------------------------------------------------
// The table: each opcode from mul to tjz with wz, wc and wr, on twelve pairs
// of operands, pair i with C in = bit 0 of i and Z in = bit 1. The results and
// flags out were recorded from the simulator (spinsim 0.99, an assembly cog
// running each case and Spin printing the results). Jumps (jmpret, djnz, tjnz,
// tjz) jump to the next instruction, so that both ways go on there; the case
// is the instruction at $013.
struct Pair {
    std::uint32_t d, s;
};
constexpr Pair kPairs[12] = {
    {0, 0}, {1, 1}, {5, 3}, {3, 5}, {0x80000000, 1}, {0x7FFFFFFF, 1}, {0xFFFFFFFF, 1},
    {0x12345678, 0x87654321}, {0x80000000, 0x80000000}, {0xFFFFFFFB, 7}, {0xF0F0F0F0, 36}, {0x0000ABCD, 0xFFFFFFFF},
};

struct Row {
    const char* name;
    std::uint32_t result[12];
    const char* flags;  // per pair: bit 0 C out, bit 1 Z out
};

// Recorded from the simulator, in opcode order from mul ($04) to tjz ($3B).
const Row kTable[] = {
    {"mul", {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000}, "012301230123"},
    {"muls", {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000}, "012301230123"},
    {"enc", {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000}, "012301230123"},
    {"ones", {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000}, "012301230123"},
    {"ror", {0x00000000, 0x80000000, 0xA0000000, 0x18000000, 0x40000000, 0xBFFFFFFF, 0xFFFFFFFF, 0x091A2B3C, 0x80000000, 0xF7FFFFFF, 0x0F0F0F0F, 0x0001579A}, "211101100101"},
    {"rol", {0x00000000, 0x00000002, 0x00000028, 0x00000060, 0x00000001, 0xFFFFFFFE, 0xFFFFFFFF, 0x2468ACF0, 0x80000000, 0xFFFFFDFF, 0x0F0F0F0F, 0x800055E6}, "200010101110"},
    {"shr", {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x40000000, 0x3FFFFFFF, 0x7FFFFFFF, 0x091A2B3C, 0x80000000, 0x01FFFFFF, 0x0F0F0F0F, 0x00000000}, "233301100103"},
    {"shl", {0x00000000, 0x00000002, 0x00000028, 0x00000060, 0x00000000, 0xFFFFFFFE, 0xFFFFFFFE, 0x2468ACF0, 0x80000000, 0xFFFFFD80, 0x0F0F0F00, 0x80000000}, "200030101110"},
    {"rcr", {0x00000000, 0x80000000, 0x00000000, 0xF8000000, 0x40000000, 0xBFFFFFFF, 0x7FFFFFFF, 0x891A2B3C, 0x80000000, 0xFFFFFFFF, 0x0F0F0F0F, 0xFFFFFFFE}, "213101100101"},
    {"rcl", {0x00000000, 0x00000003, 0x00000028, 0x0000007F, 0x00000000, 0xFFFFFFFF, 0xFFFFFFFE, 0x2468ACF1, 0x80000000, 0xFFFFFDFF, 0x0F0F0F00, 0xFFFFFFFF}, "200030101110"},
    {"sar", {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xC0000000, 0x3FFFFFFF, 0xFFFFFFFF, 0x091A2B3C, 0x80000000, 0xFFFFFFFF, 0xFF0F0F0F, 0x00000000}, "233301100103"},
    {"rev", {0x00000000, 0x40000000, 0x14000000, 0x06000000, 0x00000000, 0x7FFFFFFF, 0x7FFFFFFF, 0x0F351624, 0x00000001, 0x01BFFFFF, 0x00F0F0F0, 0x00000001}, "211121100101"},
    {"mins", {0x00000000, 0x00000001, 0x00000005, 0x00000005, 0x00000001, 0x7FFFFFFF, 0x00000001, 0x12345678, 0x80000000, 0x00000007, 0x00000024, 0x0000ABCD}, "200110100110"},
    {"maxs", {0x00000000, 0x00000001, 0x00000003, 0x00000003, 0x80000000, 0x00000001, 0xFFFFFFFF, 0x87654321, 0x80000000, 0xFFFFFFFB, 0xF0F0F0F0, 0xFFFFFFFF}, "200110100110"},
    {"min", {0x00000000, 0x00000001, 0x00000005, 0x00000005, 0x80000000, 0x7FFFFFFF, 0xFFFFFFFF, 0x87654321, 0x80000000, 0xFFFFFFFB, 0xF0F0F0F0, 0xFFFFFFFF}, "200100010001"},
    {"max", {0x00000000, 0x00000001, 0x00000003, 0x00000003, 0x00000001, 0x00000001, 0x00000001, 0x12345678, 0x80000000, 0x00000007, 0x00000024, 0x0000ABCD}, "200100010001"},
    {"movs", {0x00000000, 0x00000001, 0x00000003, 0x00000005, 0x80000001, 0x7FFFFE01, 0xFFFFFE01, 0x12345721, 0x80000000, 0xFFFFFE07, 0xF0F0F024, 0x0000ABFF}, "200100010001"},
    {"movd", {0x00000000, 0x00000201, 0x00000605, 0x00000A03, 0x80000200, 0x7FFC03FF, 0xFFFC03FF, 0x12364278, 0x80000000, 0xFFFC0FFB, 0xF0F048F0, 0x0003FFCD}, "200100010001"},
    {"movi", {0x00000000, 0x00800001, 0x01800005, 0x02800003, 0x00800000, 0x00FFFFFF, 0x00FFFFFF, 0x90B45678, 0x00000000, 0x03FFFFFB, 0x1270F0F0, 0xFF80ABCD}, "200100012001"},
    {"jmpret", {0x00000014, 0x00000014, 0x00000014, 0x00000014, 0x80000014, 0x7FFFFE14, 0xFFFFFE14, 0x12345614, 0x80000014, 0xFFFFFE14, 0xF0F0F014, 0x0000AA14}, "111100000000"},
    {"and", {0x00000000, 0x00000001, 0x00000001, 0x00000001, 0x00000000, 0x00000001, 0x00000001, 0x02244220, 0x80000000, 0x00000003, 0x00000020, 0x0000ABCD}, "211121101010"},
    {"andn", {0x00000000, 0x00000000, 0x00000004, 0x00000002, 0x80000000, 0x7FFFFFFE, 0xFFFFFFFE, 0x10101458, 0x00000000, 0xFFFFFFF8, 0xF0F0F0D0, 0x00000000}, "221110112112"},
    {"or", {0x00000000, 0x00000001, 0x00000007, 0x00000007, 0x80000001, 0x7FFFFFFF, 0xFFFFFFFF, 0x97755779, 0x80000000, 0xFFFFFFFF, 0xF0F0F0F4, 0xFFFFFFFF}, "211101001010"},
    {"xor", {0x00000000, 0x00000000, 0x00000006, 0x00000006, 0x80000001, 0x7FFFFFFE, 0xFFFFFFFE, 0x95511559, 0x00000000, 0xFFFFFFFC, 0xF0F0F0D4, 0xFFFF5432}, "220000102000"},
    {"muxc", {0x00000000, 0x00000001, 0x00000004, 0x00000007, 0x80000000, 0x7FFFFFFF, 0xFFFFFFFE, 0x97755779, 0x00000000, 0xFFFFFFFF, 0xF0F0F0D0, 0xFFFFFFFF}, "211111102010"},
    {"muxnc", {0x00000000, 0x00000000, 0x00000007, 0x00000002, 0x80000001, 0x7FFFFFFE, 0xFFFFFFFF, 0x10101458, 0x80000000, 0xFFFFFFF8, 0xF0F0F0F4, 0x00000000}, "221100011112"},
    {"muxz", {0x00000000, 0x00000000, 0x00000007, 0x00000007, 0x80000000, 0x7FFFFFFE, 0xFFFFFFFF, 0x97755779, 0x00000000, 0xFFFFFFF8, 0xF0F0F0F4, 0xFFFFFFFF}, "221110002110"},
    {"muxnz", {0x00000000, 0x00000001, 0x00000004, 0x00000002, 0x80000001, 0x7FFFFFFF, 0xFFFFFFFE, 0x10101458, 0x80000000, 0xFFFFFFFF, 0xF0F0F0D0, 0x00000000}, "211101111012"},
    {"add", {0x00000000, 0x00000002, 0x00000008, 0x00000008, 0x80000001, 0x80000000, 0x00000000, 0x99999999, 0x00000000, 0x00000002, 0xF0F0F114, 0x0000ABCC}, "200000303101"},
    {"sub", {0x00000000, 0x00000000, 0x00000002, 0xFFFFFFFE, 0x7FFFFFFF, 0x7FFFFFFE, 0xFFFFFFFE, 0x8ACF1357, 0x00000000, 0xFFFFFFF4, 0xF0F0F0CC, 0x0000ABCE}, "220100012001"},
    {"addabs", {0x00000000, 0x00000002, 0x00000008, 0x00000008, 0x80000001, 0x80000000, 0x00000000, 0x8ACF1357, 0x00000000, 0x00000002, 0xF0F0F114, 0x0000ABCE}, "200000312101"},
    {"subabs", {0x00000000, 0x00000000, 0x00000002, 0xFFFFFFFE, 0x7FFFFFFF, 0x7FFFFFFE, 0xFFFFFFFE, 0x99999999, 0x00000000, 0xFFFFFFF4, 0xF0F0F0CC, 0x0000ABCC}, "220100003001"},
    {"sumc", {0x00000000, 0x00000000, 0x00000008, 0xFFFFFFFE, 0x80000001, 0x7FFFFFFE, 0x00000000, 0x8ACF1357, 0x00000000, 0xFFFFFFF4, 0xF0F0F114, 0x0000ABCE}, "220000213000"},
    {"sumnc", {0x00000000, 0x00000002, 0x00000002, 0x00000008, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0x99999999, 0x00000000, 0x00000002, 0xF0F0F0CC, 0x0000ABCC}, "200011002000"},
    {"sumz", {0x00000000, 0x00000002, 0x00000002, 0xFFFFFFFE, 0x80000001, 0x80000000, 0xFFFFFFFE, 0x8ACF1357, 0x00000000, 0x00000002, 0xF0F0F0CC, 0x0000ABCE}, "200001013000"},
    {"sumnz", {0x00000000, 0x00000000, 0x00000008, 0x00000008, 0x7FFFFFFF, 0x7FFFFFFE, 0x00000000, 0x99999999, 0x00000000, 0xFFFFFFF4, 0xF0F0F114, 0x0000ABCC}, "220010202000"},
    {"mov", {0x00000000, 0x00000001, 0x00000003, 0x00000005, 0x00000001, 0x00000001, 0x00000001, 0x87654321, 0x80000000, 0x00000007, 0x00000024, 0xFFFFFFFF}, "200000011001"},
    {"neg", {0x00000000, 0xFFFFFFFF, 0xFFFFFFFD, 0xFFFFFFFB, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x789ABCDF, 0x80000000, 0xFFFFFFF9, 0xFFFFFFDC, 0x00000001}, "200000011001"},
    {"abs", {0x00000000, 0x00000001, 0x00000003, 0x00000005, 0x00000001, 0x00000001, 0x00000001, 0x789ABCDF, 0x80000000, 0x00000007, 0x00000024, 0x00000001}, "200000011001"},
    {"absneg", {0x00000000, 0xFFFFFFFF, 0xFFFFFFFD, 0xFFFFFFFB, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x87654321, 0x80000000, 0xFFFFFFF9, 0xFFFFFFDC, 0xFFFFFFFF}, "200000011001"},
    {"negc", {0x00000000, 0xFFFFFFFF, 0x00000003, 0xFFFFFFFB, 0x00000001, 0xFFFFFFFF, 0x00000001, 0x789ABCDF, 0x80000000, 0xFFFFFFF9, 0x00000024, 0x00000001}, "200000011001"},
    {"negnc", {0x00000000, 0x00000001, 0xFFFFFFFD, 0x00000005, 0xFFFFFFFF, 0x00000001, 0xFFFFFFFF, 0x87654321, 0x80000000, 0x00000007, 0xFFFFFFDC, 0xFFFFFFFF}, "200000011001"},
    {"negz", {0x00000000, 0x00000001, 0xFFFFFFFD, 0xFFFFFFFB, 0x00000001, 0x00000001, 0xFFFFFFFF, 0x789ABCDF, 0x80000000, 0x00000007, 0xFFFFFFDC, 0x00000001}, "200000011001"},
    {"negnz", {0x00000000, 0xFFFFFFFF, 0x00000003, 0x00000005, 0xFFFFFFFF, 0xFFFFFFFF, 0x00000001, 0x87654321, 0x80000000, 0xFFFFFFF9, 0x00000024, 0xFFFFFFFF}, "200000011001"},
    {"cmps", {0x00000000, 0x00000000, 0x00000002, 0xFFFFFFFE, 0x7FFFFFFF, 0x7FFFFFFE, 0xFFFFFFFE, 0x8ACF1357, 0x00000000, 0xFFFFFFF4, 0xF0F0F0CC, 0x0000ABCE}, "220110102110"},
    {"cmpsx", {0x00000000, 0xFFFFFFFF, 0x00000002, 0xFFFFFFFD, 0x7FFFFFFF, 0x7FFFFFFD, 0xFFFFFFFE, 0x8ACF1356, 0x00000000, 0xFFFFFFF3, 0xF0F0F0CC, 0x0000ABCD}, "010110100110"},
    {"addx", {0x00000000, 0x00000003, 0x00000008, 0x00000009, 0x80000001, 0x80000001, 0x00000000, 0x9999999A, 0x00000000, 0x00000003, 0xF0F0F114, 0x0000ABCD}, "000000301101"},
    {"subx", {0x00000000, 0xFFFFFFFF, 0x00000002, 0xFFFFFFFD, 0x7FFFFFFF, 0x7FFFFFFD, 0xFFFFFFFE, 0x8ACF1356, 0x00000000, 0xFFFFFFF3, 0xF0F0F0CC, 0x0000ABCD}, "010100010001"},
    {"adds", {0x00000000, 0x00000002, 0x00000008, 0x00000008, 0x80000001, 0x80000000, 0x00000000, 0x99999999, 0x00000000, 0x00000002, 0xF0F0F114, 0x0000ABCC}, "200001203000"},
    {"subs", {0x00000000, 0x00000000, 0x00000002, 0xFFFFFFFE, 0x7FFFFFFF, 0x7FFFFFFE, 0xFFFFFFFE, 0x8ACF1357, 0x00000000, 0xFFFFFFF4, 0xF0F0F0CC, 0x0000ABCE}, "220010012000"},
    {"addsx", {0x00000000, 0x00000003, 0x00000008, 0x00000009, 0x80000001, 0x80000001, 0x00000000, 0x9999999A, 0x00000000, 0x00000003, 0xF0F0F114, 0x0000ABCD}, "000001201000"},
    {"subsx", {0x00000000, 0xFFFFFFFF, 0x00000002, 0xFFFFFFFD, 0x7FFFFFFF, 0x7FFFFFFD, 0xFFFFFFFE, 0x8ACF1356, 0x00000000, 0xFFFFFFF3, 0xF0F0F0CC, 0x0000ABCD}, "000010010000"},
    {"cmpsub", {0x00000000, 0x00000000, 0x00000002, 0x00000003, 0x7FFFFFFF, 0x7FFFFFFE, 0xFFFFFFFE, 0x12345678, 0x00000000, 0xFFFFFFF4, 0xF0F0F0CC, 0x0000ABCD}, "331011103110"},
    {"djnz", {0xFFFFFFFF, 0x00000000, 0x00000004, 0x00000002, 0x7FFFFFFF, 0x7FFFFFFE, 0xFFFFFFFE, 0x12345677, 0x7FFFFFFF, 0xFFFFFFFA, 0xF0F0F0EF, 0x0000ABCC}, "120000000000"},
    {"tjnz", {0x00000000, 0x00000001, 0x00000005, 0x00000003, 0x80000000, 0x7FFFFFFF, 0xFFFFFFFF, 0x12345678, 0x80000000, 0xFFFFFFFB, 0xF0F0F0F0, 0x0000ABCD}, "200000000000"},
    {"tjz", {0x00000000, 0x00000001, 0x00000005, 0x00000003, 0x80000000, 0x7FFFFFFF, 0xFFFFFFFF, 0x12345678, 0x80000000, 0xFFFFFFFB, 0xF0F0F0F0, 0x0000ABCD}, "200000000000"},
};

void TestInstructionTable() {
    static_assert(sizeof(kTable) / sizeof(kTable[0]) == TJZ - MUL + 1, "a row per opcode");
    for (std::uint32_t op = MUL; op <= TJZ; op++) {
        const Row& row = kTable[op - MUL];
        bool jump = op == JMPRET || op >= DJNZ;
        for (int i = 0; i < 12; i++) {
            Cog g;  // the case at $013, as recorded; a jump goes to $014
            g.ram[0x13] = Ins(op, Z | C | R | (jump ? I : 0), 0x10, jump ? 0x14 : 0x11);
            g.pc = 0x13;
            g.ram[0x10] = kPairs[i].d;
            g.ram[0x11] = kPairs[i].s;
            g.c = i & 1;
            g.z = (i >> 1) & 1;
            EXPECT(spin_cog::Run(g, 1) == Halt::kBudget, 1);
            unsigned want_flags = static_cast<unsigned>(row.flags[i] - '0');
            std::uint32_t want = row.result[i];
            if (g.ram[0x10] != want || g.c != (want_flags & 1) || g.z != ((want_flags >> 1) & 1))
                std::printf("  %s pair %d: $%08X C%d Z%d, want $%08X flags %u\n", row.name, i, g.ram[0x10], g.c, g.z,
                            want, want_flags);
            EXPECT(Spin(g.ram[0x10]), Spin(want));
            EXPECT(g.c, want_flags & 1);
            EXPECT(g.z, (want_flags >> 1) & 1);
            EXPECT(g.pc, 0x14);
        }
    }
}


// ---------------------------------------------------------------------------
// Conditions: an instruction runs when bit C*2+Z of its condition field is
// set (if_always 15, if_never 0, if_z 10, if_nc_and_nz 1, ...); one that does
// not run takes 4 clocks and changes nothing.
void TestConditions() {
    for (std::uint32_t cond = 0; cond < 16; cond++) {
        for (unsigned flags = 0; flags < 4; flags++) {
            Cog g = Sandbox({Ins(ADD, Z | C | R | I, 0x10, 1, cond)});
            g.c = flags >> 1;
            g.z = flags & 1;
            g.ram[0x10] = 0xFFFFFFFF;
            std::uint64_t start = g.clock;
            spin_cog::Run(g, 1);
            bool ran = (cond >> flags) & 1;
            EXPECT(g.ram[0x10], ran ? 0u : 0xFFFFFFFFu);
            EXPECT(g.z, ran ? true : bool(flags & 1));
            EXPECT(g.c, ran ? true : bool(flags >> 1));
            EXPECT(g.clock - start, 4);
            EXPECT(g.pc, 1);
        }
    }
}

// Immediate sources are the 9-bit field; nr leaves the destination; a pc past
// $1FF wraps to $000.
void TestOperands() {
    Cog g = Sandbox({Ins(ADD, R | I, 0x10, 511), Ins(SUB, Z | C | I, 0x10, 0x1FF), Ins(MOV, R, 0x11, 0x10)});
    spin_cog::Run(g, 3);
    EXPECT(g.ram[0x10], 511);
    EXPECT(g.ram[0x11], 511);
    EXPECT(g.z, 1);  // sub without wr: cmp
    Cog w;
    w.pc = 0x1FF;
    w.ram[0x1FF] = Ins(MOV, R | I, 0x10, 7);
    spin_cog::Run(w, 1);
    EXPECT(w.pc, 0);
    EXPECT(w.ram[0x10], 7);
}

// Self-modifying code: a loop that sums a table through an instruction whose
// source field it advances (movs), a call and its return (jmpret), djnz.
void TestSelfModifying() {
    // $000 mov sum, #0        $001 mov n, #5
    // $002 add sum, table     (its source advanced below)
    // $003 add $002, #1       $004 djnz n, #$002
    // $005 jmpret sub_ret, #sub  (call #sub)   $006 movd $008, #dest   $007 nop
    // $008 mov 0, sum         (its destination set by $006)
    // sub ($00A): add sum, #100   sub_ret ($00B): jmp #0 (its source set by the call)
    Cog g = Sandbox({Ins(MOV, R | I, 0x20, 0), Ins(MOV, R | I, 0x21, 5), Ins(ADD, R, 0x20, 0x30),
                     Ins(ADD, R | I, 0x002, 1), Ins(DJNZ, R | I, 0x21, 0x002), Ins(JMPRET, R | I, 0x00B, 0x00A),
                     Ins(MOVD, R | I, 0x008, 0x22), 0, Ins(MOV, R, 0, 0x20), 0, Ins(ADD, R | I, 0x20, 100),
                     Ins(JMPRET, I, 0, 0)});
    for (std::uint32_t i = 0; i < 5; i++) g.ram[0x30 + i] = 1u << i;
    spin_cog::Run(g, 2 + 3 * 5 + 2 + 3 + 1);
    EXPECT(g.ram[0x20], 31 + 100);
    EXPECT(g.ram[0x22], 131);
    EXPECT(g.ram[0x002] & 511, 0x35);
    EXPECT(g.ram[0x00B] & 511, 6);  // the return address
    EXPECT(g.pc, 9);
}

// ---------------------------------------------------------------------------
// Special registers. A source reads the register; a destination reads the
// shadow RAM behind PAR, CNT, INA, INB, PHSA and PHSB, and the register itself
// for the others; a write goes to the shadow RAM and, but for the read-only
// four, to the register.
void TestSpecialRegisters() {
    Cog g;
    spin_rt::StoreAt<int32_t>(spin_cog::HubAt(0x1000), 0x12345678);
    spin_cog::Load(g, 0x1000, 0x2007, 0, 1000);
    EXPECT(g.ram[0], 0x12345678);
    EXPECT(g.par, 0x2004);
    // The chip reads PAR as a source whatever was written to its address (the
    // simulator differs: it reads back the write); the write lands in the shadow.
    g.ram[0] = Ins(ADD, R | I, spin_cog::kPar, 4);
    g.ram[1] = Ins(MOV, R, 0x10, spin_cog::kPar);
    g.ram[2] = Ins(MOV, R, 0x11, spin_cog::kCnt);
    // the waitcnt idiom on CNT's shadow: mov cnt, #9; add cnt, cnt; waitcnt cnt, #0
    g.ram[3] = Ins(MOV, R | I, spin_cog::kCnt, 9);
    g.ram[4] = Ins(ADD, R, spin_cog::kCnt, spin_cog::kCnt);
    g.ram[5] = Ins(WAITCNT, R | I, spin_cog::kCnt, 0);
    g.ram[6] = Ins(MOV, R, 0x12, spin_cog::kCnt);
    spin_cog::Run(g, 7);
    EXPECT(g.ram[0x10], 0x2004);
    EXPECT(g.ram[spin_cog::kPar], 4);
    EXPECT(g.ram[0x11], 1008);  // cnt read by the third instruction
    EXPECT(g.ram[0x12] - (1016 + 9), 6);  // waitcnt ends 6 clocks after its target (recorded)

    // INA in a sandbox reads the cog's own outputs; OUTA and DIRA read back.
    Cog p = Sandbox({Ins(MOV, R | I, spin_cog::kDira, 0x0F), Ins(MOV, R | I, spin_cog::kOuta, 0x1A),
                     Ins(MOV, R, 0x10, spin_cog::kIna), Ins(OR, R | I, spin_cog::kOuta, 1), Ins(MOV, R, 0x11, spin_cog::kOuta)});
    spin_cog::Run(p, 5);
    EXPECT(p.ram[0x10], 0x0A);
    EXPECT(p.ram[0x11], 0x1B);
}

// Counters: in NCO, DUTY, PLL and LOGIC always modes phs gains frq on every
// clock (the Propeller manual; the simulator does not run its counters); a
// destination read of phsa gives the last value written (the shadow).
void TestCounters() {
    constexpr std::uint32_t kNco = 4u << 26, kDuty = 6u << 26, kAlways = 31u << 26, kNever = 16u << 26;
    struct Case {
        std::uint32_t mode, frq, gain;  // gain of phsa over the 4 clocks of one instruction
    };
    const Case cases[] = {{kNco, 3, 12}, {kDuty, 0x40000000, 0}, {kAlways, 1, 4}, {kNever, 1, 0}, {0, 5, 0}};
    for (const Case& k : cases) {
        Cog g = Sandbox({Ins(MOV, R, spin_cog::kCtra, 0x20), Ins(MOV, R, spin_cog::kFrqa, 0x21),
                         Ins(MOV, R, 0x10, spin_cog::kPhsa), Ins(MOV, R, 0x11, spin_cog::kPhsa)});
        g.ram[0x20] = k.mode;
        g.ram[0x21] = k.frq;
        spin_cog::Run(g, 4);
        EXPECT(g.ram[0x11] - g.ram[0x10], k.gain);
    }
    // phsa written, then read as a destination (the shadow) and as a source
    Cog g = Sandbox({Ins(MOV, R | I, spin_cog::kFrqa, 1), Ins(MOV, R, spin_cog::kCtra, 0x20),
                     Ins(MOV, R | I, spin_cog::kPhsa, 100), 0, Ins(MOV, R, 0x10, spin_cog::kPhsa),
                     Ins(ADD, R | I, spin_cog::kPhsa, 0), Ins(MOV, R, 0x11, spin_cog::kPhsa)});
    g.ram[0x20] = kAlways;
    spin_cog::Run(g, 7);
    // A write takes effect as its instruction ends, a source is read as its
    // instruction begins: 4 clocks after the write's end phsa has gained 4.
    EXPECT(g.ram[0x10], 104);
    EXPECT(g.ram[0x11], 100);  // add phsa, #0 wrote the shadow's 100 back as it ended
}

// phsa as a timer across a waitcnt: it gains frq on every clock of the wait;
// waitvid waits until the frame before has gone out (VSCL's frame clocks).
void TestCountersOverWaits() {
    Cog g = Sandbox({Ins(MOV, R | I, spin_cog::kFrqa, 1), Ins(MOV, R, spin_cog::kCtra, 0x20),
                     Ins(MOV, R, 0x10, spin_cog::kPhsa), Ins(MOV, R, 0x12, spin_cog::kCnt), Ins(ADD, R | I, 0x12, 100),
                     Ins(WAITCNT, R | I, 0x12, 0), Ins(MOV, R, 0x11, spin_cog::kPhsa)});
    g.ram[0x20] = 4u << 26;  // NCO
    spin_cog::Run(g, 7);
    // counting from the ctra write (clock 8) to the read when waitcnt ends, 6
    // clocks after its target (cnt read at 12, + 100): 118 - 8
    EXPECT(g.ram[0x11] - g.ram[0x10], 110);
    Cog v = Sandbox({Ins(MOV, R | I, spin_cog::kVscl, 200), Ins(MOV, R, 0x10, spin_cog::kCnt),
                     Ins(WAITVID, I, 0x11, 0), Ins(WAITVID, I, 0x11, 0), Ins(WAITVID, I, 0x11, 0),
                     Ins(MOV, R, 0x12, spin_cog::kCnt)});
    spin_cog::Run(v, 6);
    EXPECT(v.ram[0x12] - v.ram[0x10], 4 + 2 * 200 + 4);  // the first goes at once, the others a frame apart
}

// ---------------------------------------------------------------------------
// Hub instructions: widths, the aligned element, addresses modulo 64 KiB, and
// the flags and clocks recorded from the simulator.
void TestHubAccess() {
    constexpr std::uint32_t kAt = 0x3000;
    Cog g = Sandbox({Ins(WRLONG, 0, 0x10, 0x11), Ins(WRBYTE, 0, 0x12, 0x13), Ins(WRWORD, 0, 0x14, 0x15),
                     Ins(RDLONG, R, 0x16, 0x11), Ins(RDWORD, R, 0x17, 0x15), Ins(RDBYTE, R, 0x18, 0x13),
                     Ins(WRLONG, 0, 0x10, 0x19)});
    g.ram[0x10] = 0xFFFFFFFF;
    g.ram[0x11] = kAt;
    g.ram[0x12] = 0x105;
    g.ram[0x13] = kAt + 1;
    g.ram[0x14] = 0x10107;
    g.ram[0x15] = kAt + 3;  // an odd address reaches the aligned word at +2
    g.ram[0x19] = 0x10000 + kAt + 4;  // beyond 64 KiB: the same hub address modulo 64 KiB
    spin_cog::Run(g, 7);
    EXPECT(Spin(g.ram[0x16]), Spin(0x010705FF));  // recorded from the simulator
    EXPECT(g.ram[0x17], 0x0107);
    EXPECT(g.ram[0x18], 0x05);
    EXPECT(spin_rt::LoadAt<int32_t>(spin_cog::HubAt(kAt + 4)), -1);

    // flags (recorded): rdlong sets Z by the value and clears C; wrlong keeps
    // Z and clears C; cogid keeps both.
    struct FlagCase {
        std::uint32_t ins;
        bool z_in, c_in, z_out, c_out;
    };
    spin_rt::StoreAt<int32_t>(spin_cog::HubAt(kAt + 8), 0);
    const FlagCase flags[] = {
        {Ins(RDLONG, Z | C | R, 0x10, 0x11), false, true, true, false},
        {Ins(RDLONG, Z | C | R, 0x10, 0x12), true, false, false, false},
        {Ins(WRLONG, Z | C, 0x13, 0x11), false, true, false, false},
        {Ins(WRLONG, Z | C, 0x14, 0x11), true, false, true, false},
        {Ins(HUBOP, Z | C | R | I, 0x10, 1), true, true, true, true},
    };
    for (const FlagCase& f : flags) {
        Cog h = Sandbox({f.ins});
        h.ram[0x11] = kAt + 8;
        h.ram[0x12] = kAt;
        h.ram[0x13] = 0;
        h.ram[0x14] = 5;
        h.z = f.z_in;
        h.c = f.c_in;
        spin_cog::Run(h, 1);
        EXPECT(h.z, f.z_out);
        EXPECT(h.c, f.c_out);
    }
}

// Clocks between two reads of cnt around a sequence (recorded from the
// simulator): hub instructions wait for the cog's window, which comes every
// 16 clocks.
void TestTiming() {
    struct Case {
        const char* what;
        std::initializer_list<std::uint32_t> between;
        std::uint32_t x, clocks;
    };
    const std::uint32_t rd = Ins(RDLONG, R, 0x12, 0x13), nop = 0;
    const Case cases[] = {
        {"nothing", {}, 0, 4},
        {"rdlong rdlong", {rd, rd}, 0, 40},
        {"rdlong nop nop rdlong", {rd, nop, nop, rd}, 0, 40},
        {"rdlong nop nop nop rdlong", {rd, nop, nop, nop, rd}, 0, 56},
        {"djnz that jumps", {Ins(DJNZ, R | I, 0x12, 0x20)}, 2, 8},
        {"djnz that goes on", {Ins(DJNZ, R | I, 0x12, 0x20)}, 1, 12},
        {"if_never rdlong", {Encode(RDLONG, R, 0, 0x12, 0x13)}, 0, 8},
        {"mul (reserved)", {Ins(MUL, R, 0x12, 0x12)}, 0, 24},
        {"cogid", {Ins(HUBOP, R | I, 0x12, 1)}, 0, 24},
    };
    for (const Case& k : cases) {
        Cog g;
        std::uint32_t at = 0;
        g.ram[at++] = Ins(MOV, R, 0x10, spin_cog::kCnt);
        for (std::uint32_t v : k.between) g.ram[at++] = v;
        g.ram[at++] = Ins(MOV, R, 0x11, spin_cog::kCnt);
        if (k.between.size() == 1 && k.x) g.ram[1] = (g.ram[1] & ~511u) | 2;  // djnz to the next instruction
        g.ram[0x12] = k.x;
        g.clock = 0;  // the first hub instruction begins 12 clocks before the window, as recorded
        spin_cog::Run(g, 1 + k.between.size() + 1 + (k.x == 2 ? 0 : 0));
        if (g.ram[0x11] - g.ram[0x10] != k.clocks) std::printf("  timing of %s\n", k.what);
        EXPECT(g.ram[0x11] - g.ram[0x10], k.clocks);
    }
    // waitcnt after mov t, cnt; add t, #n ends 6 clocks after the target, 8 at least (recorded)
    for (std::uint32_t n : {9u, 50u}) {
        Cog g = Sandbox({Ins(MOV, R, 0x10, spin_cog::kCnt), Ins(MOV, R, 0x12, spin_cog::kCnt), Ins(ADD, R | I, 0x12, n),
                         Ins(WAITCNT, R | I, 0x12, 0), Ins(MOV, R, 0x11, spin_cog::kCnt)});
        spin_cog::Run(g, 5);
        EXPECT(g.ram[0x11] - g.ram[0x10], n == 9 ? 20 : 60);
    }
    // a waitcnt whose target has passed waits until cnt comes round to it
    Cog g = Sandbox({Ins(MOV, R, 0x12, spin_cog::kCnt), Ins(WAITCNT, R | I, 0x12, 0)});
    spin_cog::Run(g, 2);
    EXPECT(g.clock, (1ull << 32) + 6);
}

// Faults: any long runs (the reserved opcodes write 0 and keep the flags, as
// recorded); a cog only ever reaches its 512 longs and the hub modulo 64 KiB;
// a runaway cog goes on running.
void TestRunaway() {
    Cog g;
    for (std::uint32_t i = 0; i < 512; i++) g.ram[i] = i * 0x9E3779B9u;  // arbitrary longs everywhere
    Halt h = spin_cog::Run(g, 100000);
    EXPECT(h == Halt::kBudget || h == Halt::kBlocked || h == Halt::kStopped, 1);
    EXPECT(g.pc < 512, 1);
    // a sandbox waitpeq on pins nothing drives blocks, and stays at the instruction
    Cog w = Sandbox({Ins(WAITPEQ, I, 0x10, 1)});
    w.ram[0x10] = 1;
    EXPECT(spin_cog::Run(w, 10) == Halt::kBlocked, 1);
    EXPECT(w.pc, 0);
    // cogstop of itself stops it
    Cog s = Sandbox({Ins(HUBOP, R | I, 0x10, 1), Ins(HUBOP, I, 0x10, 3), Ins(MOV, R | I, 0x11, 1)});
    EXPECT(spin_cog::Run(s, 10) == Halt::kStopped, 1);
    EXPECT(s.ram[0x11], 0);
}

}  // namespace

int main() {
    TestInstructionTable();
    TestConditions();
    TestOperands();
    TestSelfModifying();
    TestSpecialRegisters();
    TestCounters();
    TestCountersOverWaits();
    TestHubAccess();
    TestTiming();
    TestRunaway();
    return Summary();
}
