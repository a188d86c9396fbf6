// Object references and includes: registers every OBJ instance (object arrays
// with their count) and writes the include block that opens <name>.cpp. A used
// object's file is looked for beside the source, then in the library folders, as
// Spin tools look for it: when F.spin is not there but a file whose name differs
// only in letter case is, that file's spelling names the include and the
// member's class. A host stand-in (--host-io) takes the place of its object;
// the object's source, when found, tells which class of the stand-in.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "spinxlat.h"

namespace fs = std::filesystem;

std::string ObjectFileName(const char* token) {
    // Trimmed by position: a quoted name loses both quotes, whatever they are.
    std::string file(token);
    size_t len = file.size();
    if (len > 1) file.pop_back();
    if (len > 2) file.erase(0, 1);
    return file;
}

// Whether `name` ends in ".spin", in any letter case.
static bool EndsInSpin(std::string_view name) {
    return name.size() >= 5 && StrCompNoCase(std::string(name.substr(name.size() - 5)).c_str(), ".spin") == 0;
}

static std::string WithoutSpinExtension(std::string_view name) {
    return std::string(EndsInSpin(name) ? name.substr(0, name.size() - 5) : name);
}

std::string ObjectOutputName(std::string_view fileName) {
    if (EndsInSpin(fileName)) return WithoutSpinExtension(fileName);
    size_t slash = fileName.find_last_of("/\\");
    size_t dot = fileName.rfind('.');
    bool inLast = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash);
    return std::string(inLast ? fileName.substr(0, dot) : fileName);
}

std::vector<std::string> SpinFileCandidates(const std::string& name) {
    if (EndsInSpin(name)) return {name};
    return {name, name + ".spin"};
}

// The entry of `folder` named `name` in some letter case, a file or a folder as
// asked: the exact spelling when it exists, else the first in name order.
static bool FindEntry(const fs::path& folder, const std::string& name, bool file, std::string& spelled) {
    auto fits = [file](const fs::path& p) {
        std::error_code ec;
        return file ? fs::is_regular_file(p, ec) : fs::is_directory(p, ec);
    };
    spelled = name;
    if (fits(folder / name)) return true;
    spelled.clear();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (StrCompNoCase(entry.c_str(), name.c_str()) == 0 && (spelled.empty() || entry < spelled) && fits(it->path()))
            spelled = entry;
    }
    return !spelled.empty();
}

// A file named `file` (a relative path) in one folder, each folder on its way
// and the file itself in any letter case: its spelling on disk; empty when
// there is none.
static std::string FindInFolder(const std::string& folder, const std::string& file) {
    fs::path at(folder);
    std::string spelled, part;
    size_t from = 0;
    for (size_t slash; (slash = file.find('/', from)) != std::string::npos; from = slash + 1) {
        if (!FindEntry(at, file.substr(from, slash - from), false, part)) return std::string();
        at /= part;
        spelled += part + "/";
    }
    return FindEntry(at, file.substr(from), true, part) ? spelled + part : std::string();
}

// The source's folder first, then the library folders in command-line order, as
// the Spin tools look; in each, the name as written, then with ".spin" appended
// ("I2C driver v1.4" is "I2C driver v1.4.spin"). Found nowhere: the name as
// written, less a final ".spin".
ObjectLookup ResolveObjectFile(const Translation& t, const std::string& written) {
    ObjectLookup r;
    r.file = WithoutSpinExtension(written);
    if (t.dir.empty() || written.empty()) return r;
    auto lookIn = [&](const std::string& folder) {
        for (const std::string& name : SpinFileCandidates(written)) {
            std::string spelled = FindInFolder(folder, name);
            if (spelled.empty()) continue;
            r.file = ObjectOutputName(spelled);
            r.path = (fs::path(folder) / spelled).lexically_normal().string();
            return true;
        }
        return false;
    };
    if (lookIn(t.dir)) return r;
    r.library = true;
    for (const std::string& folder : t.libraryDirs)
        if (lookIn(folder)) return r;
    r.library = false;
    return r;
}

std::string ObjectHeader(const Translation& t, const char* file) {
    const StandIn* s = t.hostIo ? FindStandIn(file) : nullptr;
    if (s) return s->header;
    auto moved = t.includeOf.find(file);
    return moved != t.includeOf.end() ? moved->second : std::string(file) + ".h";
}

// A stand-in is named as the table spells it, so its class and constant macros
// come out as the stand-in header spells them; its source is looked for as
// without the stand-in, and found or not, it is not translated.
static ObjectLookup LookUpObject(const Translation& t, const std::string& written) {
    ObjectLookup r = ResolveObjectFile(t, written);
    const StandIn* s = t.hostIo ? FindStandIn(WithoutSpinExtension(written)) : nullptr;
    if (!s) return r;
    r.file = s->file;
    r.standIn = s;
    return r;
}

// The class of a stand-in member, by the source found: each source is read once
// (`forms`: path -> class, null for <file>_Class).
static void ChooseStandInClass(Translation& t, int slot, const ObjectLookup& found,
                               std::unordered_map<std::string, const char*>& forms) {
    if (!found.standIn || found.path.empty()) return;
    auto [it, added] = forms.try_emplace(found.path);
    if (added) it->second = StandInClass(*found.standIn, found.path);
    if (it->second) t.objectClasses[slot] = it->second;
}

// The token that holds the file name: the one after the colon (which is not
// examined; a colon written against the quote, "ping:"Direct"", is a token of
// its own too). A "'" comment is never a file name.
static const char* FileToken(const TokenList& line, int at) {
    if (at >= line.count()) return nullptr;
    const char* tok = at + 1 < line.count() ? line[at + 1] : nullptr;
    if (!tok || tok[0] == '\'') return nullptr;
    return tok;
}

// A light read of a used object's source: its PUB method names and its CON
// definitions, read by the same line loop and CON reader as a translation of
// it, so whatever the file holds it costs no more than translating it. The
// run's cache reads each file once, for all the objects that use it.
static void ReadObjectNames(SourceCache* cache, const std::string& path, ObjectNames& names) {
    std::string key = cache ? SourceKey(path) : std::string();
    if (cache) {
        auto known = cache->names.find(key);
        if (known != cache->names.end()) {
            names = known->second;
            return;
        }
    }
    auto used = std::make_unique<Translation>();
    if (!OpenSource(cache, key, path, true, used->src)) return;
    CollectConstants(*used);
    for (const ConstantDef& def : used->constants.defs) names.constants.emplace(UpperKey(def.name), def.name);
    // Their values, for the constant expressions of the user (DAT counts and
    // assembly operands): those that fold without the object's own used objects.
    for (const ConstantDef& def : used->constants.defs) {
        ConstValue v = EvaluateValue(*used, {def.name.c_str()});
        if (v.ok) names.values.emplace(UpperKey(def.name), v);
    }
    LineReader lr(used->src);
    while (NextCodeLine(lr)) {
        const TokenList& line = lr.tokens;
        if (line.count() > 1 && line[1][0] != '\'' && StrCompNoCase(line[0], "pub") == 0)
            names.methods.emplace(UpperKey(line[1]), line[1]);
    }
    names.known = true;
    if (cache) cache->names.emplace(key, names);
}

// A stand-in's names come from the table, another object's from the source
// that the lookup found.
static void LearnObjectNames(Translation& t, const char* file, const ObjectLookup& found) {
    auto [it, added] = t.objectNames.try_emplace(file);
    if (!added) return;  // read once per file
    if (found.standIn) StandInNames(*found.standIn, it->second);
    else if (!found.path.empty()) ReadObjectNames(t.sources, found.path, it->second);
}

ConstValue ObjectConstantValue(const Translation& t, const char* token) {
    const char* hash = std::strchr(token, '#');
    if (!hash || hash == token || !hash[1]) return ConstValue();
    int slot = FindSymbol(t.syms, std::string(token, hash).c_str());
    if (GetSymbolType(t.syms, slot) != SYM_OBJECT) return ConstValue();
    const char* file = t.syms.symbol[static_cast<size_t>(slot)].file;
    auto names = file ? t.objectNames.find(file) : t.objectNames.end();
    if (names == t.objectNames.end()) return ConstValue();
    auto value = names->second.values.find(UpperKey(hash + 1));
    return value == names->second.values.end() ? ConstValue() : value->second;
}

std::string ObjectMemberName(const Translation& t, const char* file, const char* name, bool method) {
    auto it = file ? t.objectNames.find(file) : t.objectNames.end();
    if (it == t.objectNames.end()) return name;
    const auto& table = method ? it->second.methods : it->second.constants;
    auto found = table.find(UpperKey(name));
    return found == table.end() ? std::string(name) : found->second;
}

std::string ObjectConstant(const Translation& t, const char* token) {
    const char* hash = std::strchr(token, '#');
    if (!hash || hash == token || !hash[1]) return std::string();
    std::string instance(token, hash);
    const SymbolTable& st = t.syms;
    int slot = FindSymbol(st, instance.c_str());
    if (GetSymbolType(st, slot) != SYM_OBJECT) return std::string();
    const char* file = st.symbol[static_cast<size_t>(slot)].file;
    return ObjectIdentifier(file ? file : "") + "_" + ObjectMemberName(t, file, hash + 1, false);
}

// An instance line: "name : "file"", or an object array "name[n] : "file"".
static void ProcessObject(Translation& t, const LineReader& lr,
                          std::unordered_map<std::string, const char*>& forms) {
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
        AddWarning(t, "object \"" + use.found.file + "\" not found");
    const char* file = CopyString(t.syms, use.found.file);
    t.used.push_back(std::move(use));
    int slot = AddObjectSymbol(t.syms, line[0], file);
    LearnObjectNames(t, file, t.used.back().found);
    ChooseStandInClass(t, slot, t.used.back().found, forms);
    if (count.empty()) return;
    t.objectCounts[slot].assign(count.begin(), count.end());
    ConstValue v = EvaluateValue(t, count);
    SetSymbolArray(t.syms, slot, v.ok && !v.isFloat ? static_cast<int>(v.i) : 2);
}

// The words "inst.member" of a method line, and ".member" of "inst[i].member"
// (a number such as 3.14 is none).
static void CollectMemberCalls(Translation& t, const TokenList& line) {
    for (const char* tok : line.tok) {
        const char* dot = std::strchr(tok, '.');
        if (dot && dot[1] && !std::isdigit(static_cast<unsigned char>(tok[0])) && tok[0] != '\'' && tok[0] != '"')
            t.memberCalls.insert(tok);
    }
}

void ProcessObjects(Translation& t) {
    CollectConstants(t);
    LineReader lr(t.src);
    std::unordered_map<std::string, const char*> forms;
    while (NextCodeLine(lr)) {
        if (lr.mode == MODE_OBJ && lr.tokens.count() > 1) ProcessObject(t, lr, forms);
        else if (lr.mode == MODE_PUB) CollectMemberCalls(t, lr.tokens);
    }
}

std::unordered_set<std::string> CalledMembers(const Translation& t) {
    std::unordered_set<std::string> members;
    for (const auto& [file, names] : t.objectNames)
        for (const auto& [key, spelling] : names.methods) members.insert(CppName(spelling.c_str()));
    for (const std::string& call : t.memberCalls) {
        size_t dot = call.find('.');
        int slot = dot > 0 ? FindSymbol(t.syms, call.substr(0, dot).c_str()) : -1;
        if (dot > 0 && GetSymbolType(t.syms, slot) != SYM_OBJECT) continue;
        // ".member" of an indexed instance: the instance is not known here.
        const char* file = slot >= 0 ? t.syms.symbol[static_cast<size_t>(slot)].file : nullptr;
        members.insert(CppName(ObjectMemberName(t, file, call.c_str() + dot + 1, true).c_str()));
    }
    return members;
}

// The headers of the used objects, one per object file, in the order of first
// use: two instances of one object include its header once.
static std::vector<std::string> UsedHeaders(const Translation& t) {
    std::vector<std::string> files;
    std::set<std::string> seen;
    for (const SymbolEntry& e : t.syms.symbol)
        if (e.type == SYM_OBJECT && seen.insert(e.file).second) files.push_back(e.file);
    return files;
}

static void WriteIncludes(const Translation& t, Out& out) {
    Write(out, "#include \"spin.h\"\n");
    for (const std::string& file : UsedHeaders(t))
        Writef(out, "#include \"%s\"\n", ObjectHeader(t, file.c_str()).c_str());
}

void GenerateIncludes(Translation& t, Out& out) {
    Write(out, "// INCLUDE FILES\n");
    WriteIncludes(t, out);
    Write(out, "\n");
}

// The header stands on its own: a guard, so that two objects sharing a child
// include its header once, and the headers its class declaration needs.
static std::string HeaderGuard(const Translation& t) { return "SPINXLAT_OBJ_" + t.name + "_H"; }

void OpenHeader(Translation& t, Out& out) {
    std::string guard = HeaderGuard(t);
    Writef(out, "#ifndef %s\n#define %s\n\n", guard.c_str(), guard.c_str());
    WriteIncludes(t, out);
    Write(out, "\n");
}

void CloseHeader(Translation& t, Out& out) { Writef(out, "#endif  // %s\n", HeaderGuard(t).c_str()); }
