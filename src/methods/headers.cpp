// Method headers and locals. A PUB or PRI line becomes the head of a member
// function of <name>_Class: the definition line with its parameters, the opening
// brace and level 1 of the body, the return variable and the locals. The
// method-local symbols of the previous method are freed and this method's own
// registered, and pubptr names the variable that every return gives back.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "methods/statement.h"

struct HeaderWalk {
    Translation& t;
    const TokenList& line;
    Out& out;
    int n;
    long value = 4;          // running value of parameters and locals
    bool listOpen = false;   // inside "(" ... ")"
    bool localList = false;  // the "|" of the local list has been passed
    int last = -1;           // slot of the name declared last
    HeaderWalk(Translation& tr, const TokenList& l, Out& o) : t(tr), line(l), out(o), n(l.count()) {}
};

// The return name that the ":" token at `i` introduces, or null. It is the
// token after the ":", or the rest of the token when the name is glued to it
// (":ok", from "PUB f(x):ok"). A comment, a "|" or the end of the line is no
// name. `*last` is set to the index of the last token the name takes.
static const char* ReturnName(const TokenList& line, int i, int* last) {
    int n = line.count();
    if (i >= n || line[i][0] != ':') return nullptr;
    const char* name = line[i] + 1;
    int at = i;
    if (!*name) {
        if (i + 1 >= n) return nullptr;
        name = line[i + 1];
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
    if (!ReturnName(w.line, next, nullptr)) {
        PrintBlanks(m.indent + 2, w.out);
        Write(w.out, "int32_t result = 0;\n");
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
    Writef(w.out, "int32_t %s = 0;\n", cpp.c_str());
    int slot = AddSymbol(w.t.syms, name, 0, SYM_LOCAL);
    // Every return and every "result" of the body give back this variable.
    const char* declared = w.t.syms.symbol[static_cast<size_t>(slot)].name;
    m.pubptr = IsReservedName(declared) ? CopyString(w.t.syms, cpp) : declared;
}

// A parameter or local name: registered with the running value; a parameter is
// written " int32_t name", a local as it stands.
static void DeclareName(HeaderWalk& w, const char* token) {
    w.last = AddSymbol(w.t.syms, token, w.value, SYM_LOCAL);
    w.value += 4;
    if (!w.localList) Write(w.out, " int32_t ");
    Write(w.out, CppName(token));
}

// The "[" of an array local, its count and the "]": the local is an array, named
// bare it is its first element; the count's names are written as defined.
static int DeclareCount(HeaderWalk& w, int i) {
    SetSymbolArray(w.t.syms, w.last, 2);
    Write(w.out, "[");
    for (++i; i < w.n && w.line[i][0] != ']' && w.line[i][0] != '\''; ++i) Write(w.out, DefinedName(w.t.syms, w.line[i]));
    if (i < w.n && w.line[i][0] == ']') Write(w.out, "]");
    else --i;
    return i;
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
            Write(w.out, "int32_t ");
            w.localList = true;
            break;
        case ':': {
            // A ":" that names nothing declares nothing; "result" stands.
            int last = i;
            if (const char* name = ReturnName(w.line, i, &last)) {
                DeclareReturnName(w, name);
                i = last;
            }
            break;
        }
        case '[':
            if (w.localList && w.last >= 0) {
                i = DeclareCount(w, i);
                break;
            }
            DeclareName(w, tok);
            break;
        default: DeclareName(w, tok); break;
        }
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Methods that address or index their result, parameters or locals, or that
// have a local array. Spin keeps them as consecutive longs (result,
// parameters, locals): long[@a][1] is the parameter after a, d0[i] reaches
// the locals after d0 (and past the last one the cog's stack), longmove(
// @rx_pin, @rxpin, 3) copies three parameters, and x.byte[1] reads x's memory.
// Such a method holds them in one frame in the running cog's stack in the hub,
// and each name is the frame from its own long on: named bare it is that long,
// indexed it reaches the ones after it, and its address is the long's. The
// method code is written as for any array.

// The names of a method header.
struct HeaderNames {
    std::vector<const char*> params;
    const char* ret = nullptr;
    std::vector<std::pair<const char*, TokenView>> locals;  // name, an array's count
    int comment = -1;
};

bool IsMethodHeader(const TokenList& line) {
    return line.count() > 1 && line[1][0] != '\'' &&
           (StrCompNoCase(line[0], "pub") == 0 || StrCompNoCase(line[0], "pri") == 0);
}

static HeaderNames ReadHeaderNames(const TokenList& line) {
    HeaderNames h;
    int n = line.count();
    int i = 2;
    if (i < n && line[i][0] == '(') {
        for (++i; i < n && line[i][0] != ')' && line[i][0] != '\''; ++i)
            if (line[i][0] != ',') h.params.push_back(line[i]);
        if (i < n && line[i][0] == ')') ++i;
    }
    bool locals = false;
    for (; i < n; ++i) {
        const char* tok = line[i];
        int last = i;
        if (tok[0] == '\'') {
            h.comment = i;
            break;
        }
        if (tok[0] == '|') {
            locals = true;
        } else if (tok[0] == ':' && !locals) {
            h.ret = ReturnName(line, i, &last);
            i = last;
        } else if (tok[0] == '[' && !h.locals.empty()) {
            for (++i; i < n && line[i][0] != ']' && line[i][0] != '\''; ++i) h.locals.back().second.push_back(line[i]);
            if (i < n && line[i][0] == '\'') --i;
        } else if (locals && tok[0] != ',') {
            h.locals.push_back({tok, {}});
        }
    }
    return h;
}

void FindFramedMethods(Translation& t) {
    MethodState& m = t.method;
    m.framed.clear();
    m.header = 0;
    // Upper-cased names of the method's frame -> true for a scalar, whose
    // index reaches the names after it.
    std::unordered_map<std::string, bool> names;
    bool open = false;  // the frame of the current method is still undecided
    LineReader lr(t.src);
    while (NextCodeLine(lr)) {
        const TokenList& line = lr.tokens;
        if (IsMethodHeader(line)) {
            HeaderNames h = ReadHeaderNames(line);
            names.clear();
            names[UpperKey(h.ret ? h.ret : "result")] = true;
            names[UpperKey("result")] = true;
            for (const char* p : h.params) names[UpperKey(p)] = true;
            bool array = false;
            for (const auto& [name, count] : h.locals) {
                names[UpperKey(name)] = count.empty();
                array = array || !count.empty();
            }
            // A local array: its indexes may reach the locals after it.
            m.framed.push_back(array);
            open = !array;
            continue;
        }
        if (lr.mode != MODE_PUB) open = false;
        if (!open) continue;
        for (int j = 0; j + 1 < line.count(); ++j) {
            // @x, x[i] of a scalar, and x.byte, whose view reads x in the hub.
            bool at = line[j][0] == '@' && !line[j][1];
            bool index = line[j + 1][0] == '[' || IsViewWord(line[j + 1]);
            if (!at && !index) continue;
            const char* name = line[at ? j + 1 : j];
            if (name[0] == '?') ++name;  // "?x.byte[0]": the lexer keeps "?" on the name
            auto it = names.find(UpperKey(name));
            if (it != names.end() && (at || it->second || IsViewWord(line[j + 1]))) {
                m.framed.back() = 1;
                open = false;
                break;
            }
        }
    }
}

// The header's trailing comment at `comment`, if any, on a line of its own in the body.
static void WriteComment(const MethodState& m, const TokenList& line, int comment, Out& out) {
    if (comment < 0) return;
    PrintBlanks(m.indent + 2, out);
    Write(out, "//");
    Write(out, line[comment] + 1);
    Write(out, "\n");
}

// A frame position: a count of longs and the text of counts that do not fold.
struct FramePos {
    long longs = 0;
    std::string rest;
    std::string Text() const { return rest.empty() ? std::to_string(longs) : "(" + std::to_string(longs) + rest + ")"; }
};

static void Advance(Translation& t, FramePos& pos, const TokenView& count) {
    if (count.empty()) {
        ++pos.longs;
        return;
    }
    ConstValue v = EvaluateValue(t, count);
    if (v.ok && !v.isFloat && v.i > 0) {
        pos.longs += v.i;
        return;
    }
    ValueContext cx{&t};
    pos.rest += " + (" + JoinItems(ConvertValue(cx, count)) + ")";
}

static int DeclareFrameName(Translation& t, const char* name) {
    int slot = AddSymbol(t.syms, name, 0, SYM_LOCAL);
    SetSymbolArray(t.syms, slot, 2);
    return slot;
}

static void FramedHeader(Translation& t, const TokenList& line, Out& out) {
    MethodState& m = t.method;
    HeaderNames h = ReadHeaderNames(line);
    PrintBlanks(m.indent, out);
    Writef(out, "int32_t %s_Class::%s(", t.name.c_str(), CppName(line[1]).c_str());
    for (size_t k = 0; k < h.params.size(); ++k) Writef(out, "%sint32_t spin_param%zu", k ? ", " : "", k);
    Write(out, h.params.empty() ? "void)\n" : ")\n");
    PrintBlanks(m.indent, out);
    Write(out, "{\n");
    OpenBlock(m, m.indent + 2);

    // The names in Spin's order with their positions.
    std::vector<std::pair<int, FramePos>> slots;
    FramePos pos;
    const char* ret = h.ret ? h.ret : "result";
    slots.push_back({DeclareFrameName(t, ret), pos});
    std::string retCpp = SymbolName(t.syms, slots.back().first);
    if (StrCompNoCase(ret, "result") != 0)  // "result" names the return variable too
        t.syms.symbol[static_cast<size_t>(DeclareFrameName(t, "result"))].cpp = CopyString(t.syms, retCpp);
    m.pubptr = CopyString(t.syms, retCpp + "[0]");
    ++pos.longs;
    for (const char* p : h.params) {
        slots.push_back({DeclareFrameName(t, p), pos});
        ++pos.longs;
    }
    for (const auto& [name, count] : h.locals) {
        slots.push_back({DeclareFrameName(t, name), pos});
        Advance(t, pos, count);
    }
    PrintBlanks(m.indent + 2, out);
    Writef(out, "spin_rt::Frame<%s> spin_frame = {0", pos.Text().c_str());
    for (size_t k = 0; k < h.params.size(); ++k) Writef(out, ", spin_param%zu", k);
    Write(out, "};\n");
    for (const auto& [slot, at] : slots) {
        PrintBlanks(m.indent + 2, out);
        Writef(out, "[[maybe_unused]] const spin_rt::FrameLongs %s = spin_frame.From(%s);\n",
               SymbolName(t.syms, slot).c_str(), at.Text().c_str());
    }
    WriteComment(m, line, h.comment, out);
}

void TranslateHeader(Translation& t, const TokenList& line, Out& out) {
    MethodState& m = t.method;
    HeaderWalk w(t, line, out);
    if (w.n < 2) return;  // no method name: the method pass writes nothing for it
    Write(out, "\n");
    PrintComments(t.comments, out);
    m.pubptr = "result";
    RemoveLocalSymbols(t.syms);
    size_t header = static_cast<size_t>(m.header++);
    if (header < m.framed.size() && m.framed[header]) {
        FramedHeader(t, line, out);
        return;
    }

    PrintBlanks(m.indent, out);
    Writef(out, "int32_t %s_Class::%s", t.name.c_str(), CppName(line[1]).c_str());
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
    WriteComment(m, line, comment, out);
}
