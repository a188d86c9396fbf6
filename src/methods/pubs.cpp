// Method pass and block structure. ProcessPubs reads the source once, carries
// every comment into the comment buffer, turns changes of indentation into C++
// braces and hands each line of a method section to the header or statement
// translation. When a block closes it writes what the construct that opened it
// needs after its "}": the implicit return, "break;" and the loop conditions.
#include "methods/statement.h"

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
        m.levquit.resize(need, 0);
    }
    m.levind[static_cast<size_t>(m.level)] = column;
    m.levtype[static_cast<size_t>(m.level)] = BLK_PLAIN;
    m.levquit[static_cast<size_t>(m.level)] = 0;
}

std::string QuitLabelName(int number) { return "spin_quit_" + std::to_string(number); }

// The label that a "quit" of the loop opened at the current level jumps to,
// written right after the loop.
static void WriteQuitLabel(PubsPass& p, int number, int column) {
    if (number == 0 || p.mode != MODE_PUB) return;
    PrintBlanks(column, p.out);
    Write(p.out, QuitLabelName(number));
    Write(p.out, ": ;\n");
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
// condition), "while(" and the stored repeat_from text for a repeat-from loop.
static void WriteLoopCloser(PubsPass& p, const char* first) {
    MethodState& m = p.t.method;
    int kind = LevType(m, m.level);
    int label = m.levquit[static_cast<size_t>(m.level)];
    bool write = p.mode == MODE_PUB;
    if (kind == BLK_REPEAT && first && IsRepeatCondition(m, first)) {
        m.labelAfter = label;  // the condition line ends the loop
        return;
    }
    if (kind == BLK_REPEAT) {
        if (write) {
            PrintBlanks(LevInd(m, m.level), p.out);
            Write(p.out, "while (1);\n");
        }
    } else if (kind == BLK_REPEAT_FROM) {
        if (write) {
            PrintBlanks(LevInd(m, m.level), p.out);
            Write(p.out, "while(");
            Write(p.out, m.levstr[static_cast<size_t>(m.level)]);
            Write(p.out, "\n");
        }
        m.levtype[static_cast<size_t>(m.level)] = BLK_PLAIN;
    }
    WriteQuitLabel(p, label, LevInd(m, m.level));
    m.levquit[static_cast<size_t>(m.level)] = 0;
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

// A statement that opens a block ("if", a loop, "case", ...) and is followed by
// no deeper line has an empty body: "{" and "}", with the closer its block
// needs ("while (1);" after a plain repeat), as if a body had been there.
static void EmptyBody(PubsPass& p, const char* first) {
    MethodState& m = p.t.method;
    if (p.mode == MODE_PUB) {
        PrintBlanks(LevInd(m, m.level), p.out);
        Write(p.out, "{\n");
    }
    OpenBlock(m, LevInd(m, m.level) + 1);
    CloseBlock(p, first);
}

// The end of the input closes every open block: level 1 always gets the
// implicit return, no arm gets "break;", and a plain repeat gets "while (1);"
// since no line follows that could be its condition.
static void CloseAtEnd(PubsPass& p) {
    MethodState& m = p.t.method;
    bool write = p.mode == MODE_PUB;
    if (m.awaiting == m.level && m.level > 0) EmptyBody(p, nullptr);
    m.awaiting = -1;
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

// Blocks as Spin reads them. A line deeper than the last line of the current
// level opens one level (however deep it is): the body of the statement above
// it. A block ends at the first line indented no more than the statement that
// owns it, so a line between two levels stays in the deeper block and becomes
// that level's column. The method body ends only at a section keyword: its
// statements may stand at any column, column 0 included.
static void OpenOrCloseBlocks(PubsPass& p) {
    MethodState& m = p.t.method;
    const char* first = p.lr.tokens[0];
    bool section = IsSectionKeyword(first);
    bool deeper = !section && m.indent > LevInd(m, m.level);
    if (!deeper && m.awaiting == m.level && m.level > 0) EmptyBody(p, first);
    m.awaiting = -1;
    if (section) {
        while (m.level > 0) CloseBlock(p, first);
        return;
    }
    if (deeper) {
        if (p.mode == MODE_PUB) {
            PrintBlanks(LevInd(m, m.level), p.out);
            Write(p.out, "{\n");
        }
        OpenBlock(m, m.indent);
        return;
    }
    while (m.level > 1 && m.indent <= LevInd(m, m.level - 1)) CloseBlock(p, first);
    if (m.level > 0) m.levind[static_cast<size_t>(m.level)] = m.indent;
}

// A case label whose statement opens a block ("$08: if col", "$09: repeat"):
// the label stands alone, and the statement begins the arm's body at its own
// column, so that the lines indented more than it are its body and a line at
// its column ("else", the "while" of a repeat) stands beside it.
static void TranslateLabelBlock(PubsPass& p, int at, int split) {
    MethodState& m = p.t.method;
    TokenList& line = p.lr.tokens;
    TokenList label, statement;
    label.tok.assign(line.tok.begin(), line.tok.begin() + at);
    statement.tok.assign(line.tok.begin() + at, line.tok.end());
    TranslateStatement(p.t, label, p.out);
    PrintBlanks(LevInd(m, m.level), p.out);
    Write(p.out, "{\n");
    m.indent = StatementColumn(p.lr.line.c_str(), at, split);
    OpenBlock(m, m.indent);
    if (StrCompNoCase(statement[0], "case") == 0) m.chainNext = CaseIsChain(p.t, p.lr, m.indent);
    TranslateStatement(p.t, statement, p.out);
}

static void TranslateLine(PubsPass& p) {
    TokenList& line = p.lr.tokens;
    bool header = StrCompNoCase(line[0], "pub") == 0 || StrCompNoCase(line[0], "pri") == 0;
    p.t.line = p.lr.lineNumber;
    if (!header) {
        p.t.method.lineText = &p.lr.text;
        int split = IsCaseLabelLevel(p.t.method) ? SplitLabelColon(p.t.syms, line) : -1;
        int at = LabelBlockStatement(p.t, line);
        if (at >= 0) {
            TranslateLabelBlock(p, at, split);
        } else {
            if (StrCompNoCase(line[0], "case") == 0) p.t.method.chainNext = CaseIsChain(p.t, p.lr, p.t.method.indent);
            TranslateStatement(p.t, line, p.out);
        }
        WriteQuitLabel(p, p.t.method.labelAfter, p.t.method.indent);
        p.t.method.labelAfter = 0;
    } else if (IsMethodHeader(line)) {
        p.t.method.quitLabels = 0;
        TranslateHeader(p.t, line, p.out);
    } else {
        p.mode = MODE_SKIPPED;
    }
}

void ProcessPubs(Translation& t, const char*, Out& out) {
    FindFramedMethods(t);
    PubsPass p(t, out);
    MethodState& m = t.method;
    m.level = 0;
    m.levind.assign(1, 0);
    m.levtype.assign(1, BLK_PLAIN);
    m.levstr.assign(1, std::string());
    m.levquit.assign(1, 0);
    m.caseChains.clear();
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
