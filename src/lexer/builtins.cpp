// Spin built-in names and their spelling in the runtime header. Spin names the
// built-ins in any letter case ("CLKFREQ", "Bytefill"); C++ does not, so the
// translator writes each one as the runtime spells it: registers and methods in
// lower case, constants in capitals.
#include <array>
#include <cstring>
#include <vector>

#include "spinxlat.h"

static constexpr const char* kBuiltins[] = {
    // registers and system values
    "cnt", "clkfreq", "clkmode", "dira", "dirb", "outa", "outb", "ina", "inb", "ctra", "ctrb", "frqa",
    "frqb", "phsa", "phsb", "vcfg", "vscl", "par", "spr",
    // methods
    "waitcnt", "waitpeq", "waitpne", "waitvid", "cogid", "cognew", "coginit", "cogstop", "locknew",
    "lockret", "lockset", "lockclr", "reboot", "clkset", "chipver", "bytefill", "wordfill",
    "longfill", "bytemove", "wordmove", "longmove", "strsize", "strcomp", "lookup", "lookupz", "lookdown",
    "lookdownz",
    // constants
    "TRUE", "FALSE", "POSX", "NEGX", "PI", "RCFAST", "RCSLOW", "XINPUT", "XTAL1", "XTAL2", "XTAL3",
    "PLL1X", "PLL2X", "PLL4X", "PLL8X", "PLL16X",
};

// The length of the longest name, counted from the table so that a name added
// to it always has its bucket.
static constexpr size_t Longest() {
    size_t longest = 0;
    for (const char* name : kBuiltins) {
        size_t n = 0;
        while (name[n]) ++n;
        if (n > longest) longest = n;
    }
    return longest;
}
static constexpr size_t kLongest = Longest();

// The names by first letter (any case) and length: every operand of every
// statement is looked up, and nearly all are no built-in.
using BuiltinIndex = std::array<std::vector<const char*>, 26 * (kLongest + 1)>;

static size_t Bucket(int upper, size_t length) { return static_cast<size_t>(upper - 'A') * (kLongest + 1) + length; }

static const BuiltinIndex& Builtins() {
    static const BuiltinIndex index = [] {
        BuiltinIndex b;
        for (const char* name : kBuiltins)
            b[Bucket(UpperAscii(static_cast<unsigned char>(name[0])), std::strlen(name))].push_back(name);
        return b;
    }();
    return index;
}

const char* BuiltinSpelling(const char* token) {
    int first = UpperAscii(static_cast<unsigned char>(token[0]));
    if (first < 'A' || first > 'Z') return nullptr;
    size_t length = 1;
    while (token[length] && length <= kLongest) ++length;
    if (length > kLongest) return nullptr;
    for (const char* name : Builtins()[Bucket(first, length)])
        if (StrCompNoCase(token, name) == 0) return name;
    return nullptr;
}
