// Constant definitions: one #define per CON definition. In the header the macro
// names carry the object name as a prefix and the constants are registered; in
// the .cpp file the names are the constants' own.
#include <cctype>

#include "spinxlat.h"

// A CON line that defines a constant: a name, "=" (not examined) and a value.
static bool IsDefinitionLine(const LineReader& lr) { return lr.mode == MODE_CON && lr.tokens.count() > 2; }

void PrintHexToken(const char* token, Out& out) {
    Write(out, " 0x");
    PrintNumber(token + 1, out);
}

void PrintDecToken(const char* token, Out& out) {
    Write(out, " ");
    Write(out, DecimalText(token));
}

std::string ConstantReference(const SymbolTable& st, const char* token, const char* prefix) {
    int slot = FindSymbol(st, token);
    if (GetSymbolType(st, slot) != SYM_CONST) return token;
    // C++ macros are case-sensitive, Spin names are not: the definition's
    // spelling is the one the #define gave the macro.
    const char* defined = st.symbol[static_cast<size_t>(slot)].name;
    if (prefix && GetSymbolArray(st, slot) != 0) return std::string(prefix) + "_" + defined;
    return defined;
}

// One value token: literals converted, names checked against the constants.
static void PrintValueToken(Translation& t, const char* token, const char* objname, Out& out) {
    char c = token[0];
    if (c == '$') {
        PrintHexToken(token, out);
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
        PrintDecToken(token, out);
    } else if (c == '%' || c == '"') {
        Write(out, " ");
        Write(out, StringConstant(t.syms, token));
    } else {
        Write(out, " ");
        Write(out, ConstantReference(t.syms, token, objname));
    }
}

void ProcessConstant(Translation& t, const TokenList& line, const char* objname, Out& out) {
    int n = line.count();
    // More than one value token gets parentheses; a trailing comment is no value.
    bool wrapped = n > 4 || (n == 4 && line[3][0] != '\'');
    if (objname)
        Writef(out, "#define %s_%s", objname, line[0]);
    else
        Writef(out, "#define %s", line[0]);
    if (wrapped) Write(out, " (");
    for (int i = 2; i < n; ++i) {
        const char* token = line[i];
        if (token[0] == '\'') {  // a comment is the line's last token
            if (wrapped) Write(out, ")");
            Writef(out, " //%s\n", token + 1);
            return;
        }
        PrintValueToken(t, token, objname, out);
    }
    if (wrapped) Write(out, ")");
    Write(out, "\n");
}

// The header run registers every constant before writing its first #define, so
// that a reference to a constant defined further down gets its prefix too.
static void RegisterConstants(Translation& t) {
    LineReader lr(t.src);
    while (NextCodeLine(lr)) {
        if (!IsDefinitionLine(lr)) continue;
        int slot = AddSymbol(t.syms, lr.tokens[0], 0, SYM_CONST);
        SetSymbolArray(t.syms, slot, 1);  // defined in this object's CON section
    }
}

void ProcessConstants(Translation& t, const char* objname, Out& out) {
    Write(out, "// CONSTANTS\n");
    if (objname) RegisterConstants(t);
    LineReader lr(t.src);
    while (NextCodeLine(lr))
        if (IsDefinitionLine(lr)) ProcessConstant(t, lr.tokens, objname, out);
    Write(out, "\n");
}
