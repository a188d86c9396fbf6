// Spin built-in names and their spelling in the runtime header. Spin names the
// built-ins in any letter case ("CLKFREQ", "Bytefill"); C++ does not, so the
// translator writes each one as the runtime spells it: registers and methods in
// lower case, constants in capitals.
#include "spinxlat.h"

static const char* const kBuiltins[] = {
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

const char* BuiltinSpelling(const char* token) {
    for (const char* name : kBuiltins)
        if (StrCompNoCase(token, name) == 0) return name;
    return nullptr;
}
