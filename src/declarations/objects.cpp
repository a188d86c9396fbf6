// Object references and includes: registers every OBJ instance and writes the
// include block that opens <name>.cpp.
#include <set>
#include <string>

#include "spinxlat.h"

std::string ObjectFileName(const char* token) {
    // Trimmed by position: a quoted name loses both quotes, whatever they are.
    std::string file(token);
    size_t len = file.size();
    if (len > 1) file.pop_back();
    if (len > 2) file.erase(0, 1);
    // "serial.spin" is the object serial: the extension goes, from the first
    // "." of the last path component.
    size_t slash = file.find_last_of("/\\");
    size_t dot = file.find('.', slash == std::string::npos ? 0 : slash + 1);
    if (dot != std::string::npos) file.resize(dot);
    return file;
}

// An instance line: the instance name, a colon (not examined) and the file name.
static void ProcessObject(Translation& t, const TokenList& line) {
    const char* file = CopyString(t.syms, ObjectFileName(line[2]));
    AddObjectSymbol(t.syms, line[0], file);
}

void ProcessObjects(Translation& t) {
    LineReader lr(t.src);
    while (NextCodeLine(lr))
        if (lr.mode == MODE_OBJ && lr.tokens.count() > 2) ProcessObject(t, lr.tokens);
}

// One include per object file, in the order of first use: the header declares
// the object's class and has no include guard, so a second include of it (two
// instances of one object) would declare the class twice.
void GenerateIncludes(Translation& t, Out& out) {
    Write(out, "// INCLUDE FILES\n");
    Write(out, "#include \"spin.h\"\n");
    std::set<std::string> included;
    for (const SymbolEntry& e : t.syms.symbol)
        if (e.type == SYM_OBJECT && included.insert(e.file).second) Writef(out, "#include \"%s.h\"\n", e.file);
    Write(out, "\n");
}
