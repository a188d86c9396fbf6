// The Propeller 1 instruction set as the assembler reads it: one row per
// mnemonic (aliases too), the condition prefixes in all their spellings, the
// effects and the special registers. An instruction long is
//   iiiiii zcri cccc ddddddddd sssssssss
// opcode, the effects (z, c, r: write the result, i: the source is immediate),
// the condition, the destination and source registers.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>

#include "spinxlat.h"

namespace {

// The `zcri` field of a row: its defaults before the line's own effects.
constexpr unsigned R = 2, I = 1;

// Sorted by name for a binary search. The hub operations take their number as
// an immediate source that the line does not write; "call" is a jmpret whose
// destination is the label's "_ret" partner, "ret" a jmp #0.
const AsmInstruction kInstructions[] = {
    {"abs", 0x2A, R, ASM_DS, 0},      {"absneg", 0x2B, R, ASM_DS, 0},   {"add", 0x20, R, ASM_DS, 0},
    {"addabs", 0x22, R, ASM_DS, 0},   {"adds", 0x34, R, ASM_DS, 0},     {"addsx", 0x36, R, ASM_DS, 0},
    {"addx", 0x32, R, ASM_DS, 0},     {"and", 0x18, R, ASM_DS, 0},      {"andn", 0x19, R, ASM_DS, 0},
    {"call", 0x17, R | I, ASM_CALL, 0}, {"clkset", 0x03, I, ASM_D, 0}, {"cmp", 0x21, 0, ASM_DS, 0},
    {"cmps", 0x30, 0, ASM_DS, 0},     {"cmpsub", 0x38, R, ASM_DS, 0},   {"cmpsx", 0x31, 0, ASM_DS, 0},
    {"cmpx", 0x33, 0, ASM_DS, 0},     {"cogid", 0x03, R | I, ASM_D, 1}, {"coginit", 0x03, I, ASM_D, 2},
    {"cogstop", 0x03, I, ASM_D, 3},   {"djnz", 0x39, R, ASM_DS, 0},     {"hubop", 0x03, 0, ASM_DS, 0},
    {"jmp", 0x17, 0, ASM_S, 0},       {"jmpret", 0x17, R, ASM_DS, 0},   {"lockclr", 0x03, I, ASM_D, 7},
    {"locknew", 0x03, R | I, ASM_D, 4}, {"lockret", 0x03, I, ASM_D, 5}, {"lockset", 0x03, I, ASM_D, 6},
    {"max", 0x13, R, ASM_DS, 0},      {"maxs", 0x11, R, ASM_DS, 0},     {"min", 0x12, R, ASM_DS, 0},
    {"mins", 0x10, R, ASM_DS, 0},     {"mov", 0x28, R, ASM_DS, 0},      {"movd", 0x15, R, ASM_DS, 0},
    {"movi", 0x16, R, ASM_DS, 0},     {"movs", 0x14, R, ASM_DS, 0},     {"muxc", 0x1C, R, ASM_DS, 0},
    {"muxnc", 0x1D, R, ASM_DS, 0},    {"muxnz", 0x1F, R, ASM_DS, 0},    {"muxz", 0x1E, R, ASM_DS, 0},
    {"neg", 0x29, R, ASM_DS, 0},      {"negc", 0x2C, R, ASM_DS, 0},     {"negnc", 0x2D, R, ASM_DS, 0},
    {"negnz", 0x2F, R, ASM_DS, 0},    {"negz", 0x2E, R, ASM_DS, 0},     {"nop", 0x00, 0, ASM_NONE, 0},
    {"or", 0x1A, R, ASM_DS, 0},       {"rcl", 0x0D, R, ASM_DS, 0},      {"rcr", 0x0C, R, ASM_DS, 0},
    {"rdbyte", 0x00, R, ASM_DS, 0},   {"rdlong", 0x02, R, ASM_DS, 0},   {"rdword", 0x01, R, ASM_DS, 0},
    {"ret", 0x17, I, ASM_NONE, 0},    {"rev", 0x0F, R, ASM_DS, 0},      {"rol", 0x09, R, ASM_DS, 0},
    {"ror", 0x08, R, ASM_DS, 0},      {"sar", 0x0E, R, ASM_DS, 0},      {"shl", 0x0B, R, ASM_DS, 0},
    {"shr", 0x0A, R, ASM_DS, 0},      {"sub", 0x21, R, ASM_DS, 0},      {"subabs", 0x23, R, ASM_DS, 0},
    {"subs", 0x35, R, ASM_DS, 0},     {"subsx", 0x37, R, ASM_DS, 0},    {"subx", 0x33, R, ASM_DS, 0},
    {"sumc", 0x24, R, ASM_DS, 0},     {"sumnc", 0x25, R, ASM_DS, 0},    {"sumnz", 0x27, R, ASM_DS, 0},
    {"sumz", 0x26, R, ASM_DS, 0},     {"test", 0x18, 0, ASM_DS, 0},     {"testn", 0x19, 0, ASM_DS, 0},
    {"tjnz", 0x3A, 0, ASM_DS, 0},     {"tjz", 0x3B, 0, ASM_DS, 0},      {"waitcnt", 0x3E, R, ASM_DS, 0},
    {"waitpeq", 0x3C, 0, ASM_DS, 0},  {"waitpne", 0x3D, 0, ASM_DS, 0},  {"waitvid", 0x3F, 0, ASM_DS, 0},
    {"wrbyte", 0x00, 0, ASM_DS, 0},   {"wrlong", 0x02, 0, ASM_DS, 0},   {"wrword", 0x01, 0, ASM_DS, 0},
    {"xor", 0x1B, R, ASM_DS, 0},
};

struct Named {
    const char* name;
    unsigned value;
};

// Every spelling of the sixteen conditions; sorted.
const Named kConditions[] = {
    {"if_a", 0x1},          {"if_ae", 0x3},         {"if_always", 0xF},     {"if_b", 0xC},
    {"if_be", 0xE},         {"if_c", 0xC},          {"if_c_and_nz", 0x4},   {"if_c_and_z", 0x8},
    {"if_c_eq_z", 0x9},     {"if_c_ne_z", 0x6},     {"if_c_or_nz", 0xD},    {"if_c_or_z", 0xE},
    {"if_e", 0xA},          {"if_nc", 0x3},         {"if_nc_and_nz", 0x1},  {"if_nc_and_z", 0x2},
    {"if_nc_or_nz", 0x7},   {"if_nc_or_z", 0xB},    {"if_ne", 0x5},         {"if_never", 0x0},
    {"if_nz", 0x5},         {"if_nz_and_c", 0x4},   {"if_nz_and_nc", 0x1},  {"if_nz_or_c", 0xD},
    {"if_nz_or_nc", 0x7},   {"if_z", 0xA},          {"if_z_and_c", 0x8},    {"if_z_and_nc", 0x2},
    {"if_z_eq_c", 0x9},     {"if_z_ne_c", 0x6},     {"if_z_or_c", 0xE},     {"if_z_or_nc", 0xB},
};

// The effects: the bits they set in zcri (nr clears r).
const Named kEffects[] = {{"nr", 0}, {"wc", 4}, {"wr", 2}, {"wz", 8}};

// The special registers at $1F0-$1FF; sorted.
const Named kRegisters[] = {
    {"cnt", 0x1F1},  {"ctra", 0x1F8}, {"ctrb", 0x1F9}, {"dira", 0x1F6}, {"dirb", 0x1F7}, {"frqa", 0x1FA},
    {"frqb", 0x1FB}, {"ina", 0x1F2},  {"inb", 0x1F3},  {"outa", 0x1F4}, {"outb", 0x1F5}, {"par", 0x1F0},
    {"phsa", 0x1FC}, {"phsb", 0x1FD}, {"vcfg", 0x1FE}, {"vscl", 0x1FF},
};

// The word in lower case, or empty when it is too long to be any of the names.
bool Lower(const char* token, char (&buf)[16]) {
    size_t n = std::strlen(token);
    if (n >= sizeof buf) return false;
    for (size_t k = 0; k <= n; ++k) buf[k] = static_cast<char>(std::tolower(static_cast<unsigned char>(token[k])));
    return true;
}

template <class Row, size_t N>
const Row* Find(const Row (&table)[N], const char* token) {
    char key[16];
    if (!Lower(token, key)) return nullptr;
    const Row* end = table + N;
    const Row* row = std::lower_bound(table, end, key, [](const Row& r, const char* k) { return std::strcmp(r.name, k) < 0; });
    return row != end && std::strcmp(row->name, key) == 0 ? row : nullptr;
}

}  // namespace

const AsmInstruction* FindInstruction(const char* token) { return Find(kInstructions, token); }

int ConditionCode(const char* token) {
    const Named* row = Find(kConditions, token);
    return row ? static_cast<int>(row->value) : -1;
}

int EffectBits(const char* token) {
    const Named* row = Find(kEffects, token);
    return row ? static_cast<int>(row->value) : -1;
}

int SpecialRegister(const char* token) {
    const Named* row = Find(kRegisters, token);
    return row ? static_cast<int>(row->value) : -1;
}

const char* const kAsmDirectives[] = {"file", "fit", "org", "res", nullptr};

int AsmDirective(const char* token) {
    for (int k = 0; kAsmDirectives[k]; ++k)
        if (StrCompNoCase(token, kAsmDirectives[k]) == 0) return k;
    return -1;
}

// An instruction, a directive or a condition prefix: the words by which the DAT
// pass tells an assembly line from a data line.
bool IsAssemblyWord(const char* token) {
    return FindInstruction(token) || ConditionCode(token) >= 0 || AsmDirective(token) >= 0;
}
