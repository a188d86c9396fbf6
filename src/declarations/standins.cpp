// Host stand-ins: the serial terminal objects that published programs print
// through are Propeller assembly drivers, which a host cannot run. With host I/O
// on, an OBJ entry naming one of them takes the header in runtime/ instead,
// whose class has the object's name and public methods and talks on standard
// input and output. This table is the one place that lists them.
#include <string>

#include "spinxlat.h"

// FullDuplexSerial's dec is published in two forms. The first release negates
// a negative value in place and walks its digits; NEGX stays negative, so no
// digit passes and dec(NEGX) prints "-0". Release 1.2 compares the value with
// NEGX before it negates and, for NEGX, walks the digits of 2147483647 with one
// added to the last: "-2147483648". So the 1.2 form is the dec method whose
// code names NEGX (the line loop drops comments, so a word in one does not
// count); the method ends at the next section keyword.
static bool DecSetsNegxAside(Source& src) {
    LineReader lr(src);
    bool inDec = false;
    while (NextCodeLine(lr)) {
        const TokenList& line = lr.tokens;
        if (UpdateMode(line[0], 0) != 0) {
            inDec = line.count() > 1 && StrCompNoCase(line[0], "pub") == 0 && StrCompNoCase(line[1], "dec") == 0;
            continue;
        }
        if (!inDec) continue;
        for (const char* tok : line.tok)
            if (StrCompNoCase(tok, "negx") == 0) return true;
    }
    return false;
}

// The methods that FullDuplexSerial and FullDuplexSerialPlus share.
#define FULL_DUPLEX_METHODS                                                                  \
    {"start", 4}, {"stop", 0}, {"rxflush", 0}, {"rxcheck", 0}, {"rxtime", 1}, {"rx", 0},   \
        {"tx", 1}, {"str", 1}, {"dec", 1}, {"hex", 2}, {"bin", 2}

const std::vector<StandIn>& StandIns() {
    static const std::vector<StandIn> table = {
        {"FullDuplexSerial",
         "spin_fullduplexserial.h",
         {FULL_DUPLEX_METHODS},
         {},
         {"FullDuplexSerial_DecNegx_Class", DecSetsNegxAside}},
        {"FullDuplexSerialPlus",
         "spin_fullduplexserialplus.h",
         {FULL_DUPLEX_METHODS, {"GetDec", 0}, {"GetStr", 1}, {"GetHex", 0}, {"GetBin", 0}},
         {}},
        {"Parallax Serial Terminal",
         "spin_parallax_serial_terminal.h",
         {{"Start", 1},      {"StartRxTx", 4}, {"Stop", 0},      {"Char", 1},       {"Chars", 2},
          {"CharIn", 0},     {"Str", 1},       {"StrIn", 1},     {"StrInMax", 2},   {"Dec", 1},
          {"DecIn", 0},      {"Bin", 2},       {"BinIn", 0},     {"Hex", 2},        {"HexIn", 0},
          {"Clear", 0},      {"ClearEnd", 0},  {"ClearBelow", 0}, {"Home", 0},      {"Position", 2},
          {"PositionX", 1},  {"PositionY", 1}, {"NewLine", 0},   {"LineFeed", 0},   {"MoveLeft", 1},
          {"MoveRight", 1},  {"MoveUp", 1},    {"MoveDown", 1},  {"Tab", 0},        {"Backspace", 0},
          {"RxCount", 0},    {"RxFlush", 0}},
         {{"NL", 13}, {"LF", 10}, {"CS", 16}, {"CE", 11}, {"CB", 12}, {"HM", 1}, {"PC", 2}, {"PX", 14},
          {"PY", 15}, {"ML", 3}, {"MR", 4}, {"MU", 5}, {"MD", 6}, {"BEL", 7}, {"BS", 8}, {"TB", 9}}},
    };
    return table;
}

const StandIn* FindStandIn(std::string_view file) {
    size_t slash = file.find_last_of("/\\");
    if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
    std::string name(file);
    for (const StandIn& s : StandIns())
        if (StrCompNoCase(name.c_str(), s.file) == 0) return &s;
    return nullptr;
}

const char* StandInClass(const StandIn& s, const std::string& path) {
    if (!s.form.cppClass || path.empty()) return nullptr;
    Source src;
    if (!OpenSource(nullptr, std::string(), path, false, src)) return nullptr;
    return s.form.shows(src) ? s.form.cppClass : nullptr;
}

void StandInNames(const StandIn& s, ObjectNames& names) {
    for (const StandInMethod& m : s.methods) names.methods.emplace(UpperKey(m.name), m.name);
    for (const StandInConstant& c : s.constants) {
        names.constants.emplace(UpperKey(c.name), c.name);
        ConstValue v;
        v.ok = true;
        v.i = c.value;
        names.values.emplace(UpperKey(c.name), v);
    }
    names.known = true;
}
