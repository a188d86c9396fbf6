// Class declaration: the object's class <name>_Class with the VAR members and
// one member per used object (private), the PRI prototypes (private) and the
// PUB prototypes (public). Both runs register every VAR and method name. Every
// name is written through CppName, so a Spin name that is a C++ keyword or a
// runtime name compiles.
#include <string>
#include <utility>
#include <vector>

#include "spinxlat.h"

// "[ size ]" of a VAR array from the "[" at `open`: the size as a constant
// expression, each item after a blank. Returns the index of the closing "]" (the
// last token when there is none).
static int PrintArraySize(Translation& t, const TokenList& line, int open, const char* prefix, Out& out) {
    TokenView size;
    int depth = 0;
    int i = open + 1;
    for (; i < line.count() && line[i][0] != '\''; ++i) {
        if (line[i][0] == '[') ++depth;
        if (line[i][0] == ']' && depth-- == 0) break;
        size.push_back(line[i]);
    }
    ValueContext cx{&t};
    cx.prefix = prefix;
    Write(out, " [");
    for (const ValueItem& item : ConvertValue(cx, size)) Writef(out, " %s", item.text.c_str());
    if (i < line.count() && line[i][0] == ']') {
        Write(out, " ]");
        return i;
    }
    return i - 1;
}

void ProcessVar(Translation& t, const TokenList& line, const char* prefix, Out& out) {
    int n = line.count();
    // The size name gives the member's type: the runtime's hub type of that
    // size, which every cog reads and writes atomically.
    int size = SizeNameCode(line[0]);
    Writef(out, "    %s", size >= 0 ? hubTypes[size] : line[0]);
    bool nameExpected = true;
    for (int i = 1; i < n; ++i) {
        const char* token = line[i];
        if (token[0] == '\'') {
            Writef(out, "; //%s\n", token + 1);
            return;
        }
        if (nameExpected) {
            Writef(out, " %s", CppName(token).c_str());
            int slot = AddSymbol(t.syms, token, 0, SYM_VAR);
            SetSymbolSize(t.syms, slot, size);  // -1: no size name
            if (i + 1 < n && line[i + 1][0] == '[') SetSymbolArray(t.syms, slot, 2);
            nameExpected = false;
        } else if (token[0] == '[') {
            i = PrintArraySize(t, line, i, prefix, out);
            continue;
        } else {
            Writef(out, " %s", token);
        }
        if (token[0] == ',') nameExpected = true;
    }
    Write(out, ";\n");
}

// "var ' members": the keyword stands alone, its comment is no declaration.
static bool IsKeywordLine(const TokenList& line) {
    return StrCompNoCase(line[0], "var") == 0 && line[1][0] == '\'';
}

// A held copy of a line's tokens as a token list of its own.
static void RebuildTokens(const std::vector<std::string>& held, TokenList& list) {
    size_t size = 0;
    for (const std::string& s : held) size += s.size() + 1;
    list.area.assign(size, '\0');
    list.tok.clear();
    char* at = list.area.data();
    for (const std::string& s : held) {
        s.copy(at, s.size());
        list.tok.push_back(at);
        at += s.size() + 1;
    }
}

// Spin lays VAR out longs first, then words, then bytes, each in declaration
// order, and objects rely on it (longmove over neighbouring longs, byte[@w][1]):
// the members are declared in that order. A line of no size name comes last.
static void ProcessVarLines(Translation& t, const char* prefix, Out& out) {
    static const int kOrder[] = {2, 1, 0, -1};  // size codes: long, word, byte, other
    std::vector<std::pair<int, std::vector<std::string>>> groups[4];  // line number, tokens
    LineReader lr(t.src);
    while (NextCodeLine(lr)) {
        const TokenList& line = lr.tokens;
        if (lr.mode != MODE_VAR || line.count() <= 1 || IsKeywordLine(line)) continue;
        int size = SizeNameCode(line[0]);
        int group = 0;
        while (kOrder[group] != size && group < 3) ++group;
        groups[group].push_back({lr.lineNumber, std::vector<std::string>(line.tok.begin(), line.tok.end())});
    }
    TokenList held;
    for (const auto& group : groups)
        for (const auto& [number, tokens] : group) {
            t.line = number;  // warnings name the line as written
            RebuildTokens(tokens, held);
            ProcessVar(t, held, prefix, out);
        }
}

// The parameter list from the token after "(": names, commas, up to ")".
static void PrintParameters(const TokenList& line, Out& out) {
    bool first = true;
    for (int i = 3; i < line.count(); ++i) {
        const char* token = line[i];
        if (token[0] == ')' || token[0] == '\'') break;  // an unclosed list ends at a comment
        if (token[0] == ',') {
            Write(out, ",");
            continue;
        }
        Writef(out, first ? "long %s" : " long %s", CppName(token).c_str());
        first = false;
    }
    Write(out, ");\n");
}

static void ProcessPrototype(Translation& t, const TokenList& line, Out& out) {
    // A header without a method name declares nothing.
    if (line.count() < 2 || line[1][0] == '\'') return;
    AddSymbol(t.syms, line[1], 0, SYM_METHOD);
    Writef(out, "    long %s(", CppName(line[1]).c_str());
    if (line.count() < 3 || line[2][0] != '(') {
        Write(out, "void);\n");
        return;
    }
    PrintParameters(line, out);
}

// This scan keeps no section mode: it acts on every line that begins with its
// keyword.
void ProcessPrototypes(Translation& t, const char* keyword, Out& out) {
    LineReader lr(t.src);
    while (NextCodeLine(lr))
        if (StrCompNoCase(lr.tokens[0], keyword) == 0) ProcessPrototype(t, lr.tokens, out);
}

// "    <id>_Class name;" (a stand-in's class of the form its source shows), or
// "name[n]" for an object array, its count written like a VAR array size.
static void PrintObjectMembers(Translation& t, const char* prefix, Out& out) {
    for (int slot = 0; slot < t.syms.numsym(); ++slot) {
        const SymbolEntry& e = t.syms.symbol[static_cast<size_t>(slot)];
        if (e.type != SYM_OBJECT) continue;
        auto form = t.objectClasses.find(slot);
        std::string cls = form != t.objectClasses.end() ? form->second : ObjectIdentifier(e.file) + "_Class";
        Writef(out, "    %s %s", cls.c_str(), CppName(e.name).c_str());
        auto count = t.objectCounts.find(slot);
        if (count != t.objectCounts.end()) {
            TokenView tokens;
            for (const std::string& s : count->second) tokens.push_back(s.c_str());
            ValueContext cx{&t};
            cx.prefix = prefix;
            Writef(out, "[%s]", JoinItems(ConvertValue(cx, tokens)).c_str());
        }
        Write(out, ";\n");
    }
}

void ProcessVars(Translation& t, const char* objname, Out& out, int prefix) {
    Write(out, "// CLASS DECLARATION\n");
    Writef(out, "class %s_Class {\n", objname);
    Write(out, "private:\n");
    ProcessVarLines(t, prefix ? objname : nullptr, out);
    PrintObjectMembers(t, prefix ? objname : nullptr, out);
    ProcessPrototypes(t, "pri", out);
    Write(out, "public:\n");
    ProcessPrototypes(t, "pub", out);
    Write(out, "};\n");
    Write(out, "\n");
}
