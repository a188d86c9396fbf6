// Object references and includes: registers every OBJ instance (object arrays
// with their count) and writes the include block that opens <name>.cpp. A used
// object's file is looked for beside the source, then in the library folders, as
// Spin tools look for it: when F.spin is not there but a file whose name differs
// only in letter case is, that file's spelling names the include and the
// member's class. A host stand-in (--host-io) takes the place of its object.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "spinxlat.h"

namespace fs = std::filesystem;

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

static bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return StrCompNoCase(a.c_str(), b.c_str()) == 0;
}

// <file>.spin in one folder: the spelling of the file that exists (the first in
// name order, should several differ only in case); empty when there is none.
static std::string FindInFolder(const std::string& folder, const std::string& file) {
    std::error_code ec;
    if (fs::exists(fs::path(folder) / (file + ".spin"), ec)) return file;
    size_t slash = file.find_last_of('/');
    std::string head = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    std::string name = file.substr(head.size()) + ".spin";
    std::string found;
    for (fs::directory_iterator it(fs::path(folder) / head, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (SameIgnoringCase(entry, name) && (found.empty() || entry < found)) found = entry;
    }
    if (found.empty()) return found;
    return head + found.substr(0, found.size() - 5);  // less ".spin", in its own case
}

// The source's folder first, then the library folders in command-line order, as
// the Spin tools look. Found nowhere: the name as written.
ObjectLookup ResolveObjectFile(const Translation& t, const std::string& file) {
    ObjectLookup r;
    r.file = file;
    if (t.dir.empty() || file.empty()) return r;
    auto lookIn = [&](const std::string& folder) {
        std::string spelled = FindInFolder(folder, file);
        if (spelled.empty()) return false;
        r.file = spelled;
        r.path = (fs::path(folder) / (spelled + ".spin")).lexically_normal().string();
        return true;
    };
    if (lookIn(t.dir)) return r;
    for (const std::string& folder : t.libraryDirs)
        if (lookIn(folder)) return r;
    return r;
}

std::string ObjectHeader(const Translation& t, const char* file) {
    const StandIn* s = t.hostIo ? FindStandIn(file) : nullptr;
    return s ? std::string(s->header) : std::string(file) + ".h";
}

// A stand-in is named as the table spells it, so its class and constant macros
// come out as the stand-in header spells them, and it is not looked for.
static ObjectLookup LookUpObject(const Translation& t, const std::string& file) {
    const StandIn* s = t.hostIo ? FindStandIn(file) : nullptr;
    if (!s) return ResolveObjectFile(t, file);
    ObjectLookup r;
    r.file = s->file;
    r.standIn = s;
    return r;
}

// The token that holds the file name: the one after the colon (which is not
// examined), but a colon written against the quote ("ping:"Direct"") is one
// token with it. A "'" comment is never a file name.
static const char* FileToken(const TokenList& line, int at) {
    if (at >= line.count()) return nullptr;
    const char* tok = line[at];
    if (tok[0] == ':' && tok[1] == '"') return tok + 1;
    tok = at + 1 < line.count() ? line[at + 1] : nullptr;
    if (!tok || tok[0] == '\'') return nullptr;
    return tok;
}

// An instance line: "name : "file"", or an object array "name[n] : "file"".
static void ProcessObject(Translation& t, const LineReader& lr) {
    const TokenList& line = lr.tokens;
    int at = 1;
    TokenView count;
    if (std::strcmp(line[1], "[") == 0) {
        int close = 2;
        while (close < line.count() && std::strcmp(line[close], "]") != 0) count.push_back(line[close++]);
        at = close + 1;
        if (at >= line.count() || count.empty()) return;
    }
    const char* token = FileToken(line, at);
    if (!token) return;
    UsedObject use;
    use.written = ObjectFileName(token);
    use.line = lr.lineNumber;
    use.found = LookUpObject(t, use.written);
    t.line = use.line;
    if (!use.found.standIn && use.found.path.empty() && !t.dir.empty())
        AddWarning(t, "object \"" + use.written + "\" not found");
    const char* file = CopyString(t.syms, use.found.file);
    t.used.push_back(std::move(use));
    int slot = AddObjectSymbol(t.syms, line[0], file);
    if (count.empty()) return;
    t.objectCounts[slot].assign(count.begin(), count.end());
    ConstValue v = EvaluateValue(t, count);
    SetSymbolArray(t.syms, slot, v.ok && !v.isFloat ? static_cast<int>(v.i) : 2);
}

void ProcessObjects(Translation& t) {
    CollectConstants(t);
    LineReader lr(t.src);
    while (NextCodeLine(lr))
        if (lr.mode == MODE_OBJ && lr.tokens.count() > 1) ProcessObject(t, lr);
}

// One include per object file, in the order of first use: the header declares
// the object's class and has no include guard, so a second include of it (two
// instances of one object) would declare the class twice.
void GenerateIncludes(Translation& t, Out& out) {
    Write(out, "// INCLUDE FILES\n");
    Write(out, "#include \"spin.h\"\n");
    std::set<std::string> included;
    for (const SymbolEntry& e : t.syms.symbol)
        if (e.type == SYM_OBJECT && included.insert(e.file).second)
            Writef(out, "#include \"%s\"\n", ObjectHeader(t, e.file).c_str());
    Write(out, "\n");
}
