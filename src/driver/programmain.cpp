// The program's main file: what the chip does at boot, on a host. The chip loads
// the top object, clears its VAR and runs its first PUB method in cog 0 with any
// parameters 0; the program goes on while any cog runs. The file holds one
// instance of the top object in static storage (so VAR starts at 0) and a main()
// that hands the first method to the runtime's spin_host::RunProgram.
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

void ProgramMain(Translation& t, const std::string& objectName, Out& out) {
    std::string leaf = objectName.substr(objectName.find_last_of("/\\") + 1);
    FirstMethod first = FindFirstMethod(t);
    Writef(out, "// %s_main.cpp: runs the program as the chip does at boot.\n", leaf.c_str());
    // The top object's header stands on its own: it includes the headers of
    // the objects it uses.
    Writef(out, "#include \"spin.h\"\n#include \"%s.h\"\n\n", leaf.c_str());
    Writef(out, "// The top object, in static storage: its VAR starts at 0.\n");
    Writef(out, "static %s_Class spin_program;\n\n", t.name.c_str());
    Write(out, "int main() {\n");
    if (first.name.empty()) {
        Write(out, "    // The object has no PUB method: nothing runs.\n");
        Write(out, "    (void)spin_program;\n");
        Write(out, "    return spin_host::RunProgram([] {});\n");
    } else {
        std::string zeros;
        for (int i = 0; i < first.params; ++i) zeros += i ? ", 0" : "0";
        Writef(out, "    return spin_host::RunProgram([] { spin_program.%s(%s); });\n", first.name.c_str(),
               zeros.c_str());
    }
    Write(out, "}\n");
}
