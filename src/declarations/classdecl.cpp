// Class declaration: the object's class <name>_Class with the VAR members and
// one member per used object (private), the PRI prototypes (private) and the
// PUB prototypes (public). Both runs register every VAR and method name.
#include "spinxlat.h"

void ProcessVar(Translation& t, const TokenList& line, const char* prefix, Out& out) {
    int n = line.count();
    // The size name is the member's type, in the C++ spelling whatever its case.
    int size = SizeNameCode(line[0]);
    Writef(out, "    %s", size >= 0 ? types[size] : line[0]);
    bool nameExpected = true;
    for (int i = 1; i < n; ++i) {
        const char* token = line[i];
        if (token[0] == '\'') {
            Writef(out, "; //%s\n", token + 1);
            return;
        }
        Writef(out, " %s", ConstantReference(t.syms, token, prefix).c_str());
        if (nameExpected) {
            int slot = AddSymbol(t.syms, token, 0, SYM_VAR);
            if (i + 1 < n && line[i + 1][0] == '[') SetSymbolArray(t.syms, slot, 2);
            nameExpected = false;
        }
        if (token[0] == ',') nameExpected = true;
    }
    Write(out, ";\n");
}

// "var ' members": the keyword stands alone, its comment is no declaration.
static bool IsKeywordLine(const TokenList& line) {
    return StrCompNoCase(line[0], "var") == 0 && line[1][0] == '\'';
}

static void ProcessVarLines(Translation& t, const char* prefix, Out& out) {
    LineReader lr(t.src);
    while (NextCodeLine(lr))
        if (lr.mode == MODE_VAR && lr.tokens.count() > 1 && !IsKeywordLine(lr.tokens))
            ProcessVar(t, lr.tokens, prefix, out);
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
        Writef(out, first ? "long %s" : " long %s", token);
        first = false;
    }
    Write(out, ");\n");
}

static void ProcessPrototype(Translation& t, const TokenList& line, Out& out) {
    // A header without a method name declares nothing.
    if (line.count() < 2 || line[1][0] == '\'') return;
    AddSymbol(t.syms, line[1], 0, SYM_METHOD);
    Writef(out, "    long %s(", line[1]);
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

static void PrintObjectMembers(Translation& t, Out& out) {
    for (const SymbolEntry& e : t.syms.symbol)
        if (e.type == SYM_OBJECT) Writef(out, "    %s_Class %s;\n", ObjectIdentifier(e.file).c_str(), e.name);
}

void ProcessVars(Translation& t, const char* objname, Out& out, int prefix) {
    Write(out, "// CLASS DECLARATION\n");
    Writef(out, "class %s_Class {\n", objname);
    Write(out, "private:\n");
    ProcessVarLines(t, prefix ? objname : nullptr, out);
    PrintObjectMembers(t, out);
    ProcessPrototypes(t, "pri", out);
    Write(out, "public:\n");
    ProcessPrototypes(t, "pub", out);
    Write(out, "};\n");
    Write(out, "\n");
}
