// Propeller 1 assembly words: the directives, the instruction set and the
// condition prefixes by which the DAT pass tells an assembly line from a data
// line. Spin reads them in any letter case.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <string>

#include "spinxlat.h"

// Sorted, lower case, for a binary search. "file" includes a binary file into
// the DAT image; it is carried like an assembly line, as the host has no such
// file to read.
static const char* const kAssemblyWords[] = {
    "abs",    "absneg", "add",     "addabs",  "adds",    "addsx",   "addx",    "and",     "andn",
    "call",   "clkset", "cmp",     "cmps",    "cmpsub",  "cmpsx",   "cmpx",    "cogid",   "coginit",
    "cogstop", "djnz",  "file",    "fit",     "hubop",   "jmp",     "jmpret",  "lockclr", "locknew",
    "lockret", "lockset", "max",   "maxs",    "min",     "mins",    "mov",     "movd",    "movi",
    "movs",   "muxc",   "muxnc",   "muxnz",   "muxz",    "neg",     "negc",    "negnc",   "negnz",
    "negz",   "nop",    "or",      "org",     "rcl",     "rcr",     "rdbyte",  "rdlong",  "rdword",
    "res",    "ret",    "rev",     "rol",     "ror",     "sar",     "shl",     "shr",     "sub",
    "subabs", "subs",   "subsx",   "subx",    "sumc",    "sumnc",   "sumnz",   "sumz",    "test",
    "testn",  "tjnz",   "tjz",     "waitcnt", "waitpeq", "waitpne", "waitvid", "wrbyte",  "wrlong",
    "wrword", "xor",
};

bool IsAssemblyWord(const char* token) {
    std::string lower(token);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Condition prefixes: if_always, if_nc_and_z, ...
    if (lower.size() > 3 && lower.compare(0, 3, "if_") == 0) return true;
    return std::binary_search(std::begin(kAssemblyWords), std::end(kAssemblyWords), lower.c_str(),
                              [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
}
