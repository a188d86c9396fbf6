// Method pass and block structure. ProcessPubs reads the source once, carries
// every comment into the comment buffer, turns changes of indentation into C++
// braces and hands each line of a method section to the header or statement
// translation. When a block closes it writes what the construct that opened it
// needs after its "}": the implicit return, "break;" and the loop conditions.
#include "spinxlat.h"

// A method header without a name begins no method: the pass leaves the method
// section for this pseudo-mode, in which lines write nothing, until the next
// section keyword line.
static const int MODE_SKIPPED = 0;

struct PubsPass {
    Translation& t;
    Out& out;
    LineReader lr;
    int mode = MODE_CON;
    PubsPass(Translation& tr, Out& o) : t(tr), out(o), lr(tr.src) {}
};

void OpenBlock(MethodState& m, int column) {
    ++m.level;
    size_t need = static_cast<size_t>(m.level) + 1;
    if (m.levind.size() < need) {
        m.levind.resize(need, 0);
        m.levtype.resize(need, BLK_PLAIN);
        m.levstr.resize(need);
    }
    m.levind[static_cast<size_t>(m.level)] = column;
    m.levtype[static_cast<size_t>(m.level)] = BLK_PLAIN;
}

static int LevInd(const MethodState& m, int level) { return m.levind[static_cast<size_t>(level)]; }
static int LevType(const MethodState& m, int level) { return m.levtype[static_cast<size_t>(level)]; }

// Brace comments, wherever they stand: the line loop hands over their entries
// ("/*", the lines, "*/" for a comment across lines; indentation, "//" and the
// text for one within a line), carried ahead of what the line translates to.
static void CarryBraceComments(PubsPass& p) {
    for (const std::string& entry : p.lr.carried) AddComment(p.t.comments, entry);
}

// A "'" comment line: its indentation, "//" and the text after one quote, or
// after two when the line begins with "''".
static void CarryQuoteComment(PubsPass& p) {
    const char* text = p.lr.tokens[0] + 1;
    if (*text == '\'') ++text;
    CommentBuffer& cb = p.t.comments;
    cb.head.assign(static_cast<size_t>(p.lr.indent), ' ');
    cb.head += "//";
    AddComment(cb, text);
}

// A loop condition line ("while" or "until") that stays at the level of the
// plain repeat whose body just closed: it is that repeat's condition, so no
// "while (1);" is written for it. A line that closes the repeat's level too is
// not its condition.
static bool IsRepeatCondition(const MethodState& m, const char* first) {
    if (StrCompNoCase(first, "while") && StrCompNoCase(first, "until")) return false;
    return m.indent >= LevInd(m, m.level);
}

// Writes the loop closer that the current level needs after the "}" of the
// block below it: "while (1);" for a plain repeat (unless the line is its
// condition), the stored "while(repeat_from(" text for a repeat-from loop.
static void WriteLoopCloser(PubsPass& p, const char* first) {
    MethodState& m = p.t.method;
    int kind = LevType(m, m.level);
    bool write = p.mode == MODE_PUB;
    if (kind == BLK_REPEAT && !(first && IsRepeatCondition(m, first))) {
        if (write) {
            PrintBlanks(LevInd(m, m.level), p.out);
            Write(p.out, "while (1);\n");
        }
    } else if (kind == BLK_REPEAT_FROM) {
        if (write) {
            PrintBlanks(LevInd(m, m.level), p.out);
            Write(p.out, "while(repeat_from(");
            Write(p.out, m.levstr[static_cast<size_t>(m.level)]);
            Write(p.out, "\n");
        }
        m.levtype[static_cast<size_t>(m.level)] = BLK_PLAIN;
    }
}

// A case statement that closes right after a label whose statement stood on
// the label line: that arm ends with "break;" too.
static void EndInlineArm(PubsPass& p) {
    MethodState& m = p.t.method;
    if (m.armInline != m.level) return;
    if (p.mode == MODE_PUB) {
        PrintBlanks(LevInd(m, m.level) + 2, p.out);
        Write(p.out, "break;\n");
    }
    m.armInline = -1;
}

// Closes the current level because of a line that begins with `first`. Only a
// method section writes anything: the blocks of other sections follow their
// indentation silently.
static void CloseBlock(PubsPass& p, const char* first) {
    MethodState& m = p.t.method;
    bool write = p.mode == MODE_PUB;
    if (write && m.level == 1 && LevType(m, 1) != BLK_RETURNED) Writef(p.out, "  return %s;\n", m.pubptr);
    if (write && LevType(m, m.level - 1) == BLK_CASE_ARM) {
        PrintBlanks(LevInd(m, m.level), p.out);
        Write(p.out, "break;\n");
    }
    EndInlineArm(p);
    --m.level;
    if (write) {
        PrintBlanks(LevInd(m, m.level), p.out);
        Write(p.out, "}\n");
    }
    WriteLoopCloser(p, first);
}

// The end of the input closes every open block: level 1 always gets the
// implicit return, no arm gets "break;", and a plain repeat gets "while (1);"
// since no line follows that could be its condition.
static void CloseAtEnd(PubsPass& p) {
    MethodState& m = p.t.method;
    bool write = p.mode == MODE_PUB;
    while (m.level > 0) {
        if (write && m.level == 1) Writef(p.out, "  return %s;\n", m.pubptr);
        EndInlineArm(p);
        --m.level;
        if (write) {
            PrintBlanks(LevInd(m, m.level), p.out);
            Write(p.out, "}\n");
        }
        WriteLoopCloser(p, nullptr);
    }
    PrintComments(p.t.comments, p.out);
}

static bool IsSectionKeyword(const char* token) { return UpdateMode(token, MODE_SKIPPED) != MODE_SKIPPED; }

// A deeper line opens one level (however deep it is); a shallower one closes
// every level deeper than itself. A section keyword line closes every level, so
// that an indented header never lands inside the method before it.
static void OpenOrCloseBlocks(PubsPass& p) {
    MethodState& m = p.t.method;
    const char* first = p.lr.tokens[0];
    if (IsSectionKeyword(first)) {
        while (m.level > 0) CloseBlock(p, first);
        return;
    }
    if (m.indent > LevInd(m, m.level)) {
        if (p.mode == MODE_PUB) {
            PrintBlanks(LevInd(m, m.level), p.out);
            Write(p.out, "{\n");
        }
        OpenBlock(m, m.indent);
        return;
    }
    while (m.indent < LevInd(m, m.level)) CloseBlock(p, first);
}

static bool HasMethodName(const TokenList& line) { return line.count() > 1 && line[1][0] != '\''; }

static void TranslateLine(PubsPass& p) {
    TokenList& line = p.lr.tokens;
    bool header = StrCompNoCase(line[0], "pub") == 0 || StrCompNoCase(line[0], "pri") == 0;
    p.t.line = p.lr.lineNumber;
    if (!header) {
        CheckPrecedence(p.t, p.lr);
        TranslateStatement(p.t, line, p.out);
    } else if (HasMethodName(line)) {
        TranslateHeader(p.t, line, p.out);
    } else {
        p.mode = MODE_SKIPPED;
    }
}

void ProcessPubs(Translation& t, const char*, Out& out) {
    PubsPass p(t, out);
    MethodState& m = t.method;
    m.level = 0;
    m.levind.assign(1, 0);
    m.levtype.assign(1, BLK_PLAIN);
    m.levstr.assign(1, std::string());
    for (;;) {
        LineKind kind = ReadLine(p.lr);
        CarryBraceComments(p);
        if (kind == LINE_END || kind == LINE_BRACE) {
            if (kind == LINE_END) break;
            continue;
        }
        m.indent = p.lr.indent;
        if (kind == LINE_EMPTY) continue;
        if (kind == LINE_QUOTE) {
            CarryQuoteComment(p);
            continue;
        }
        OpenOrCloseBlocks(p);
        p.mode = UpdateMode(p.lr.tokens[0], p.mode);
        if (p.mode == MODE_PUB) TranslateLine(p);
    }
    CloseAtEnd(p);
}
