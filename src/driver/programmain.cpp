// The program's main file: what the chip does at boot, on a host. The chip loads
// the top object, clears its VAR and runs its first PUB method in cog 0 with any
// parameters 0; the program goes on while any cog runs. The file's main() makes
// the top object in the hub (so VAR starts at 0 and its addresses are hub
// addresses) and hands the clock setting and the first method to the runtime's
// spin_host::RunProgram. It also compiles the runtime's emulated cog into the
// program, once.
#include <cstring>

#include "spinxlat.h"

struct FirstMethod {
    std::string name;  // empty: the object has no PUB method
    int params = 0;
};

// The first PUB line's name and parameter count: "PUB go(a, b) : r | t" is go, 2.
static FirstMethod FindFirstMethod(Translation& t) {
    FirstMethod first;
    LineReader lr(t.src);
    while (NextCodeLine(lr)) {
        const TokenList& line = lr.tokens;
        if (!first.name.empty() || line.count() < 2 || StrCompNoCase(line[0], "pub") != 0) continue;
        first.name = CppName(line[1]);
        if (line.count() > 2 && std::strcmp(line[2], "(") == 0)
            for (int i = 3; i < line.count() && std::strcmp(line[i], ")") != 0; ++i)
                if (std::strcmp(line[i], ",") != 0) ++first.params;  // each parameter is one name
    }
    return first;
}

// The top object's clock setting as its header names it ("blink__clkmode"),
// or 0 when the object defines no such constant.
static std::string ClockConstant(Translation& t, const char* name) {
    auto it = t.constants.index.find(UpperKey(name));
    if (it == t.constants.index.end()) return "0";
    return t.name + "_" + t.constants.defs[static_cast<size_t>(it->second)].name;
}

void ProgramMain(Translation& t, const std::string& objectName, Out& out) {
    std::string leaf = objectName.substr(objectName.find_last_of("/\\") + 1);
    FirstMethod first = FindFirstMethod(t);
    CollectConstants(t);
    Writef(out, "// %s_main.cpp: runs the program as the chip does at boot.\n", leaf.c_str());
    // The top object's header stands on its own: it includes the headers of
    // the objects it uses.
    Writef(out, "#include \"spin.h\"\n#include \"%s.h\"\n", leaf.c_str());
    // The emulated cog is compiled once per program, here: the program's cogs
    // that cognew starts on assembly code run in it.
    Write(out, "#include \"spin_cog.cpp\"  // the emulated cog, for cogs that run assembly\n\n");
    Write(out, "int main() {\n");
    Write(out, "    // The top object, in the hub: its VAR starts at 0.\n");
    Writef(out, "    %s_Class& spin_program = spin_host::New<%s_Class>();\n", t.name.c_str(), t.name.c_str());
    // The clock the runtime sets up as the chip's boot does: long[0] and byte[4].
    std::string clock = ClockConstant(t, "_clkmode") + ", " + ClockConstant(t, "_xinfreq") + ", " +
                        ClockConstant(t, "_clkfreq");
    if (first.name.empty()) {
        Write(out, "    // The object has no PUB method: nothing runs.\n");
        Write(out, "    (void)spin_program;\n");
        Writef(out, "    return spin_host::RunProgram(%s, [] {});\n", clock.c_str());
    } else {
        std::string zeros;
        for (int i = 0; i < first.params; ++i) zeros += i ? ", 0" : "0";
        Writef(out, "    return spin_host::RunProgram(%s, [&] { spin_program.%s(%s); });\n", clock.c_str(),
               first.name.c_str(), zeros.c_str());
    }
    Write(out, "}\n");
}
