// Method headers and locals. A PUB or PRI line becomes the head of a member
// function of <name>_Class: the definition line with its parameters, the opening
// brace and level 1 of the body, the return variable and the locals. The
// method-local symbols of the previous method are freed and this method's own
// registered, and pubptr names the variable that every return gives back.
#include <cctype>
#include <string>

#include "spinxlat.h"

struct HeaderWalk {
    Translation& t;
    const TokenList& line;
    Out& out;
    int n;
    long value = 4;          // running value of parameters and locals
    bool listOpen = false;   // inside "(" ... ")"
    bool localList = false;  // the "|" of the local list has been passed
    HeaderWalk(Translation& tr, const TokenList& l, Out& o) : t(tr), line(l), out(o), n(l.count()) {}
};

static bool IsNameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }

// The return name that the ":" token at `i` introduces, or null. It is the
// token after the ":", or the rest of the token when the name is glued to it
// (":ok", from "PUB f(x):ok"). A comment, a "|" or the end of the line is no
// name. `*last` is set to the index of the last token the name takes.
static const char* ReturnName(const HeaderWalk& w, int i, int* last) {
    if (i >= w.n || w.line[i][0] != ':') return nullptr;
    const char* name = w.line[i] + 1;
    int at = i;
    if (!*name) {
        if (i + 1 >= w.n) return nullptr;
        name = w.line[i + 1];
        at = i + 1;
    }
    if (!IsNameStart(name[0])) return nullptr;
    if (last) *last = at;
    return name;
}

// The body's opening brace follows the definition line; level 1 opens two
// columns right of the header, and "result" is declared unless the token at
// `next` introduces a return name of its own.
static void OpenBody(HeaderWalk& w, int next) {
    MethodState& m = w.t.method;
    OpenBlock(m, m.indent + 2);
    if (!ReturnName(w, next, nullptr)) {
        PrintBlanks(m.indent + 2, w.out);
        Write(w.out, "long result = 0;\n");
    }
}

static void CloseParameterList(HeaderWalk& w, int next) {
    Write(w.out, ")\n{\n");
    w.listOpen = false;
    OpenBody(w, next);
}

static void DeclareReturnName(HeaderWalk& w, const char* name) {
    MethodState& m = w.t.method;
    std::string cpp = CppName(name);
    PrintBlanks(m.indent + 2, w.out);
    Writef(w.out, "long %s = 0;\n", cpp.c_str());
    int slot = AddSymbol(w.t.syms, name, 0, SYM_LOCAL);
    // Every return and every "result" of the body give back this variable.
    const char* declared = w.t.syms.symbol[static_cast<size_t>(slot)].name;
    m.pubptr = IsReservedName(declared) ? CopyString(w.t.syms, cpp) : declared;
}

// A parameter or local name (also the "[", size and "]" of an array local):
// registered with the running value; a parameter is written " long name", a
// local as it stands.
static void DeclareName(HeaderWalk& w, const char* token) {
    AddSymbol(w.t.syms, token, w.value, SYM_LOCAL);
    w.value += 4;
    if (!w.localList) Write(w.out, " long ");
    Write(w.out, CppName(token));
}

// Walks the tokens from `i` on; returns the index of a trailing comment, or -1.
static int WalkHeader(HeaderWalk& w, int i) {
    MethodState& m = w.t.method;
    for (; i < w.n; ++i) {
        const char* tok = w.line[i];
        switch (tok[0]) {
        case '(': break;
        case ')':
            if (w.listOpen) CloseParameterList(w, i + 1);
            break;
        case ',': Write(w.out, ", "); break;
        case '\'': return i;
        case '|':
            PrintBlanks(m.indent + 2, w.out);
            Write(w.out, "long ");
            w.localList = true;
            break;
        case ':': {
            // A ":" that names nothing declares nothing; "result" stands.
            int last = i;
            if (const char* name = ReturnName(w, i, &last)) {
                DeclareReturnName(w, name);
                i = last;
            }
            break;
        }
        default: DeclareName(w, tok); break;
        }
    }
    return -1;
}

void TranslateHeader(Translation& t, const TokenList& line, Out& out) {
    MethodState& m = t.method;
    HeaderWalk w(t, line, out);
    if (w.n < 2) return;  // no method name: the method pass writes nothing for it
    Write(out, "\n");
    PrintComments(t.comments, out);
    m.pubptr = "result";
    RemoveLocalSymbols(t.syms);

    PrintBlanks(m.indent, out);
    Writef(out, "long %s_Class::%s", t.name.c_str(), CppName(line[1]).c_str());
    int i = 2;
    if (w.n > 2 && line[2][0] == '(') {
        Write(out, "(");
        w.listOpen = true;
        i = 3;
    } else {
        Write(out, "(void)\n");
        PrintBlanks(m.indent, out);
        Write(out, "{\n");
        OpenBody(w, 2);
    }
    int comment = WalkHeader(w, i);
    // A parameter list that the line leaves open ends with it.
    if (w.listOpen) CloseParameterList(w, w.n);
    if (w.localList) Write(out, ";\n");
    if (comment >= 0) {
        PrintBlanks(m.indent + 2, out);
        Write(out, "//");
        Write(out, line[comment] + 1);
        Write(out, "\n");
    }
}
