// Class declaration: the object's class <name>_Class with the VAR members and
// one member per used object (private), the PRI prototypes (private) and the
// PUB prototypes (public). Both runs register every VAR and method name. Every
// name is written through CppName, so a Spin name that is a C++ keyword or a
// runtime name compiles.
#include <string>
#include <utility>
#include <vector>

#include "spinxlat.h"

// The size of a VAR array from the "[" at `open`, as a constant expression, its
// items joined by blanks ("SIZE * 2"); `close` is set to the index of the closing
// "]" (the last token when there is none), `zero` when the size folds to 0.
static std::string ArraySize(Translation& t, const TokenList& line, int open, const char* prefix, int& close,
                             bool& zero) {
    TokenView size;
    int depth = 0;
    int i = open + 1;
    for (; i < line.count() && line[i][0] != '\''; ++i) {
        if (line[i][0] == '[') ++depth;
        if (line[i][0] == ']' && depth-- == 0) break;
        size.push_back(line[i]);
    }
    close = i < line.count() && line[i][0] == ']' ? i : i - 1;
    ConstValue v = EvaluateValue(t, size);
    zero = v.ok && !v.isFloat && v.i == 0;
    ValueContext cx{&t};
    cx.prefix = prefix;
    std::string text;
    for (const ValueItem& item : ConvertValue(cx, size)) text += (text.empty() ? "" : " ") + item.text;
    return text;
}

// The size name gives the member's type: the runtime's hub type of that size,
// which every cog reads and writes atomically; an array is the runtime's array
// of them (hub_longs<n>), whose index reaches past its end into the members
// after it as Spin's does. An array of no element names the place of the
// member after it and takes no room, as a zero-length array (hub_long x[0]).
// Scalars of one line share a declaration; an array is a declaration of its own.
void ProcessVar(Translation& t, const TokenList& line, const char* prefix, Out& out) {
    int n = line.count();
    int size = SizeNameCode(line[0]);
    std::string type = size >= 0 ? hubTypes[size] : line[0];
    Write(out, "    ");
    bool open = false;   // a declaration of scalars is open
    bool any = false;    // a declaration has been written
    bool comma = false;  // a "," is due before the next scalar of the open declaration
    bool nameExpected = true;
    for (int i = 1; i < n; ++i) {
        const char* token = line[i];
        if (token[0] == '\'') {
            Writef(out, "%s //%s\n", open || !any ? ";" : "", token + 1);
            return;
        }
        if (nameExpected) {
            int slot = AddSymbol(t.syms, token, 0, SYM_VAR);
            SetSymbolSize(t.syms, slot, size);  // -1: no size name
            bool array = i + 1 < n && line[i + 1][0] == '[';
            if (array) SetSymbolArray(t.syms, slot, 2);
            std::string name = CppName(token);
            if (array && size >= 0) {
                int close = i + 1;
                bool zero = false;
                std::string count = ArraySize(t, line, i + 1, prefix, close, zero);
                const char* sep = open ? "; " : any ? " " : "";
                if (zero) {
                    Writef(out, "%s%s %s[%s];", sep, type.c_str(), name.c_str(), count.c_str());
                } else {
                    if (count.find('>') != std::string::npos) count = "(" + count + ")";  // no end of the template
                    Writef(out, "%s%ss<%s> %s;", sep, type.c_str(), count.c_str(), name.c_str());
                }
                i = close;
                open = false;
            } else {
                if (open) Write(out, comma ? " ," : "");
                else Writef(out, "%s%s", any ? " " : "", type.c_str());
                Writef(out, " %s", name.c_str());
                open = true;
            }
            any = true;
            comma = false;
            nameExpected = false;
        } else if (token[0] == '[') {
            int close = i;
            bool zero = false;
            Writef(out, " [ %s ]", ArraySize(t, line, i, prefix, close, zero).c_str());
            i = close;
            continue;
        } else if (token[0] == ',') {
            comma = true;
            nameExpected = true;
        } else {
            Writef(out, " %s", token);
        }
    }
    Write(out, open || !any ? ";\n" : "\n");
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
        Writef(out, first ? "int32_t %s" : " int32_t %s", CppName(token).c_str());
        first = false;
    }
    Write(out, ");\n");
}

static void ProcessPrototype(Translation& t, const TokenList& line, Out& out) {
    // A header without a method name declares nothing.
    if (line.count() < 2 || line[1][0] == '\'') return;
    AddSymbol(t.syms, line[1], 0, SYM_METHOD);
    Writef(out, "    int32_t %s(", CppName(line[1]).c_str());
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
