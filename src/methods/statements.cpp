// Control statements: the statement pipeline of the method pass. Every method
// line that is not a header becomes one C++ statement line: the statement state
// is reset, a control keyword at the start of the line gives the C++ opening and
// the block kind of the level, the token loop rewrites the rest of the line
// (operators.cpp, operands.cpp), and the finished output list is printed. The
// loop words "to" and "step", the abort trap and the trailing comment are
// handled here.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "methods/statement.h"

static bool IsWord(const char* token, const char* word) { return StrCompNoCase(token, word) == 0; }

static bool WritePart(Statement& st, int from, int to);

static void Append(Statement& st, const char* text) { Emit(st, text); }

static bool IsOpening(const char* t) { return (t[0] == '(' || t[0] == '[') && !IsWholeBracket(t); }
static bool IsClosing(const char* t) { return (t[0] == ')' || t[0] == ']') && !IsWholeBracket(t); }

void Emit(Statement& st, const char* text) {
    int at = st.size();
    int gap = 0;
    if (IsOpening(text)) {
        st.opens.push_back(at);
    } else if (IsClosing(text)) {
        gap = -1;
        if (!st.opens.empty()) {
            gap = at - st.opens.back();
            st.opens.pop_back();
        }
    }
    st.list.push_back(text);
    st.gap.push_back(gap);
}

void EmitBefore(Statement& st, int at, std::initializer_list<const char*> texts) {
    int n = static_cast<int>(texts.size());
    st.list.insert(st.list.begin() + at, texts.begin(), texts.end());
    st.gap.insert(st.gap.begin() + at, texts.size(), 0);
    // Brackets still open behind `at` move up; the inserted ones open in front
    // of them, so they close after them.
    size_t k = st.opens.size();
    for (; k > 0 && st.opens[k - 1] >= at; --k) st.opens[k - 1] += n;
    std::vector<int> fresh;
    for (int j = 0; j < n; ++j)
        if (IsOpening(st.list[static_cast<size_t>(at + j)])) fresh.push_back(at + j);
    st.opens.insert(st.opens.begin() + static_cast<long>(k), fresh.begin(), fresh.end());
}

void Truncate(Statement& st, int at) {
    // A dropped closing bracket leaves its partner in front of `at` open again.
    std::vector<int> reopened;
    for (int j = at; j < st.size(); ++j) {
        int gap = st.gap[static_cast<size_t>(j)];
        int o = j - gap;
        if (gap > 0 && o >= 0 && o < at && IsOpening(st.list[static_cast<size_t>(o)])) reopened.push_back(o);
    }
    st.list.erase(st.list.begin() + at, st.list.end());
    st.gap.erase(st.gap.begin() + at, st.gap.end());
    while (!st.opens.empty() && st.opens.back() >= at) st.opens.pop_back();
    if (!reopened.empty()) {
        st.opens.insert(st.opens.end(), reopened.begin(), reopened.end());
        std::sort(st.opens.begin(), st.opens.end());
    }
}

OutList Slice(const Statement& st, int from) { return OutList(st.list.begin() + from, st.list.end()); }

const char* Ahead(const Statement& st, int k) {
    for (int j = st.i + 1; j <= st.count(); ++j) {
        int owed = st.owed[static_cast<size_t>(j)];
        if (k <= owed) return ")";
        k -= owed;
        if (j == st.count()) break;
        if (k == 1) return st.in[static_cast<size_t>(j)];
        --k;
    }
    return "";
}

// The ")" owed in front of input position j are written when the walk gets there.
void EmitOwed(Statement& st, int j) {
    for (int& owed = st.owed[static_cast<size_t>(j)]; owed > 0; --owed) Emit(st, ")");
}

// The position after the partner of every opening bracket of the input.
void FindGroups(Statement& st) {
    int n = st.count();
    st.groupEnd.assign(static_cast<size_t>(n), n);
    std::vector<int> open;
    for (int j = 0; j < n; ++j) {
        char c = st.in[static_cast<size_t>(j)][0];
        if (c == '(' || c == '[') {
            open.push_back(j);
        } else if ((c == ')' || c == ']') && !open.empty()) {
            st.groupEnd[static_cast<size_t>(open.back())] = j + 1;
            open.pop_back();
        }
    }
}

// The block stack grows with the levels the method pass opens.
static void EnsureLevel(MethodState& m) {
    size_t n = static_cast<size_t>(m.level) + 1;
    if (m.levind.size() < n) m.levind.resize(n, 0);
    if (m.levtype.size() < n) m.levtype.resize(n, BLK_PLAIN);
    if (m.levstr.size() < n) m.levstr.resize(n);
    if (m.levquit.size() < n) m.levquit.resize(n, 0);
}

// The statement on a case-label line leaves the label's kind to its level.
static void SetBlockKind(Statement& st, int kind) {
    if (st.inlineArm) return;
    MethodState& m = st.t.method;
    m.levtype[static_cast<size_t>(m.level)] = kind;
    m.levquit[static_cast<size_t>(m.level)] = 0;
}

static bool IsLoopKind(int kind) { return kind == BLK_REPEAT || kind == BLK_REPEAT_FROM || kind == BLK_LOOP; }

// "quit" leaves the innermost repeat. Where a switch stands between it and
// that loop, "break" would leave the switch only: the quit jumps to a label
// after the loop instead. Gives the label's number, 0 when "break" is right.
static int QuitLabel(MethodState& m) {
    bool inSwitch = false;
    for (int j = m.level - 1; j >= 1; --j) {
        int kind = m.levtype[static_cast<size_t>(j)];
        if (kind == BLK_CASE || kind == BLK_CASE_ARM) inSwitch = true;
        if (!IsLoopKind(kind)) continue;
        if (!inSwitch) return 0;
        int& label = m.levquit[static_cast<size_t>(j)];
        if (label == 0) label = ++m.quitLabels;
        return label;
    }
    return 0;
}

// The statement opens a block: its body is the deeper lines below it, or empty.
static void AwaitBody(Statement& st) { st.t.method.awaiting = st.t.method.level; }

// "return" and "abort" with nothing but a comment behind them give back the
// method's return variable.
static bool HasNoValue(const Statement& st) { return st.count() == 1 || st.in[1][0] == '\''; }

// Writes a line of the statement's own indentation.
static void WriteLine(Statement& st, const char* text) {
    PrintBlanks(st.t.method.indent, st.out);
    Write(st.out, text);
    Write(st.out, "\n");
}

int LabelColon(const std::vector<char*>& tokens) {
    int depth = 0;
    for (size_t j = 0; j < tokens.size(); ++j) {
        const char* tok = tokens[j];
        if (tok[0] == '(' || tok[0] == '[') ++depth;
        else if (tok[0] == ')' || tok[0] == ']') --depth;
        else if (depth == 0 && std::strcmp(tok, ":") == 0) return static_cast<int>(j);
    }
    return -1;
}

// The index of the loop word `word` outside brackets from `from` on, before
// a comment; -1 when there is none.
static int LoopWord(Statement& st, int from, const char* word) {
    int depth = 0;
    for (int j = 1; j < st.count(); ++j) {
        const char* tok = st.in[static_cast<size_t>(j)];
        if (tok[0] == '\'') break;
        if (tok[0] == '(' || tok[0] == '[') ++depth;
        else if (tok[0] == ')' || tok[0] == ']') --depth;
        else if (depth == 0 && j >= from && IsWord(tok, word)) return j;
    }
    return -1;
}

// The input arrays of a line that the token loop and the parts read.
static void PrepareLine(Statement& st) {
    st.owed.assign(static_cast<size_t>(st.count()) + 1, 0);
    st.cogArg.assign(static_cast<size_t>(st.count()), 0);
    st.stackBytes.assign(static_cast<size_t>(st.count()), nullptr);
    FindGroups(st);
}

// The "repeat" forms. Returns false when the line is complete ("do").
static bool RepeatStart(Statement& st, int& start) {
    int n = st.count();
    if (n == 1 || (n == 2 && st.in[1][0] == '\'')) {
        // A plain repeat; a comment on its line stays on the "do" line.
        SetBlockKind(st, BLK_REPEAT);
        AwaitBody(st);
        PrintBlanks(st.t.method.indent, st.out);
        Write(st.out, "do");
        if (n == 2) {
            Write(st.out, " //");
            Write(st.out, st.in[1] + 1);
        }
        Write(st.out, "\n");
        return false;
    }
    AwaitBody(st);
    if (IsWord(st.in[1], "while")) {
        SetBlockKind(st, BLK_LOOP);
        Append(st, "while ");
        Append(st, "(");
        st.pendingParens = 1;
        st.needSemicolon = false;
        start = 2;
    } else if (IsWord(st.in[1], "until")) {
        SetBlockKind(st, BLK_LOOP);
        Append(st, "while (!");
        Append(st, "(");
        st.pendingParens = 2;
        st.needSemicolon = false;
        start = 2;
    } else if (int from = LoopWord(st, 2, "from"); from > 1) {
        SetBlockKind(st, BLK_REPEAT_FROM);
        st.loopState = LOOP_FROM;
        if (from == 2) {
            // The loop variable; an array named bare is its first element.
            int sym = FindSymbol(st.t.syms, st.in[1]);
            std::string name = DefinedName(st.t.syms, st.in[1]);
            if (GetSymbolArray(st.t.syms, sym) > 1) name += "[0]";
            Append(st, CopyString(st.t.syms, name));
        } else {
            // An element or a memory place (a[1], x.byte[1], byte[p][1]), written
            // as a part; as it stands where no part can be written.
            PrepareLine(st);
            if (!WritePart(st, 1, from))
                for (int j = 1; j < from; ++j) Append(st, st.in[static_cast<size_t>(j)]);
        }
        st.loopEquals = st.size();
        Append(st, "=");
        start = from + 1;
    } else {
        SetBlockKind(st, BLK_LOOP);
        st.loopState = LOOP_COUNT;
        // The chip takes the count as unsigned: "repeat -1" runs until a quit.
        Append(st, "for (uint32_t repeat_count = ");
        start = 1;
    }
    return true;
}

// A line directly below a case statement: the label follows "case", or
// "default" for the label "other". A statement on the label line is translated
// on its own (TranslateStatement); when no body follows the label, the next
// label ends the arm with "break;".
static void CaseLabelStart(Statement& st, int& start) {
    SetBlockKind(st, BLK_CASE_ARM);
    st.caseLabel = true;
    st.needSemicolon = false;
    if (IsWord(st.in[0], "other")) {
        Append(st, "default");
        start = 1;
    } else {
        Append(st, "case");
    }
    st.labelColon = LabelColon(st.in);
    st.t.method.armInline = st.t.method.level;
}

// The statements that open a block behind a condition or a value: what they
// begin with, and the ")" owed at the end.
struct BlockHead {
    const char* word;
    const char* open;
    bool paren;  // a "(" of its own follows the opening text
    int parens;
};
static const BlockHead kBlockHeads[] = {
    {"if", "if ", true, 1},           {"ifnot", "if (!", true, 2},      {"elseif", "else if (", false, 1},
    {"elseifnot", "else if (!", true, 2}, {"case", "switch (", false, 1},
};

static const BlockHead* FindBlockHead(const char* first) {
    for (const BlockHead& h : kBlockHeads)
        if (IsWord(first, h.word)) return &h;
    return nullptr;
}

// Keyword tests on the first token, in their order. Returns false when the
// keyword's form has written the whole line.
static bool KeywordStart(Statement& st, bool label, int& start) {
    const char* first = st.in[0];
    if (IsWord(first, "repeat")) return RepeatStart(st, start);
    if (IsWord(first, "while")) {
        Append(st, "while ");
        Append(st, "(");
        st.pendingParens = 1;
        start = 1;
    } else if (label) {
        CaseLabelStart(st, start);
    } else if (IsWord(first, "else")) {
        AwaitBody(st);
        WriteLine(st, "else");
        return false;
    } else if (IsWord(first, "case") && st.t.method.chainNext) {
        // The value is held once; the labels below try it in order.
        st.t.method.chainNext = false;
        AwaitBody(st);
        SetBlockKind(st, BLK_CASE_CHAIN);
        Append(st, "if (int32_t spin_case =");
        st.chainHead = true;
        st.pendingParens = 1;
        st.needSemicolon = false;
        start = 1;
    } else if (const BlockHead* head = FindBlockHead(first)) {
        AwaitBody(st);
        if (IsWord(first, "case")) SetBlockKind(st, BLK_CASE);
        Append(st, head->open);
        if (head->paren) Append(st, "(");
        st.pendingParens = head->parens;
        st.needSemicolon = false;
        start = 1;
    } else if (IsWord(first, "quit") && QuitLabel(st.t.method) > 0) {
        std::string jump = "goto " + QuitLabelName(QuitLabel(st.t.method));
        Append(st, CopyString(st.t.syms, jump));
        start = 1;
    } else if (IsWord(first, "abort")) {
        Append(st, "spin_abort");
        Append(st, "(");
        if (HasNoValue(st)) Append(st, st.t.method.pubptr);
        st.pendingParens = 1;
        start = 1;
    } else if (IsWord(first, "return")) {
        SetBlockKind(st, BLK_RETURNED);
        Append(st, "return");
        if (HasNoValue(st)) Append(st, st.t.method.pubptr);
        start = 1;
    }
    return true;
}

// The abort trap "\\": the call is written SPIN_TRAP ( call ), which the
// runtime runs under a trap of its own that saves the enclosing trap and
// restores it when the call returns or aborts, so traps nest. The statement
// forms are that too: "\\f(x)" is SPIN_TRAP(f(x)); and "x := \\f(x)" is
// x = SPIN_TRAP(f(x));. A trap right in front of another traps nothing more.
// The call is written as a part of its own, so its arguments compute Spin's
// values however the statement around the trap is written. A built-in never
// aborts and some have no value ("\\bytefill(p, 0, n)"): its trap is the call alone.
void AbortTrap(Statement& st) {
    if (std::strcmp(Next(st), "\\") == 0) return;
    if (BuiltinSpelling(Next(st)) && Ahead(st, 2)[0] == '(') return;
    int e = NextOperandEnd(st, st.i + 1);
    Append(st, "SPIN_TRAP");
    Append(st, "(");
    if (WritePart(st, st.i + 1, e)) {
        Append(st, ")");
        st.i = e - 1;
        return;
    }
    st.owed[static_cast<size_t>(e)] += 1;
}

// Spin writes a range with no blanks ("7..0", "X..Y") and the random operator
// glued to its variable ("?x", "x?"); the token loop takes them as tokens of
// their own.
static void SplitToken(Statement& st, char* tok, std::vector<char*>& out) {
    auto piece = [&](const char* from, size_t len) {
        st.pieces.emplace_back(from, len);
        out.push_back(st.pieces.back().data());
    };
    for (;;) {
        size_t len = std::strlen(tok);
        if (tok[0] == '"' || tok[0] == '\'' || len < 2) break;
        if (tok[0] == '?') {
            piece("?", 1);
            ++tok;
            continue;
        }
        const char* dots = std::strstr(tok, "..");
        if (dots && dots != tok) {
            piece(tok, static_cast<size_t>(dots - tok));
            tok += dots - tok;
            continue;
        }
        if (dots) {  // the token begins with ".."
            piece("..", 2);
            tok += 2;
            if (!*tok) return;
            continue;
        }
        if (tok[len - 1] == '?') {
            piece(tok, len - 1);
            piece("?", 1);
            return;
        }
        break;
    }
    out.push_back(tok);
}

void SplitTokens(Statement& st) {
    bool any = false;
    for (const char* tok : st.in)
        if (tok[0] != '"' && tok[0] != '\'' && tok[1] && (std::strchr(tok, '?') || std::strstr(tok, ".."))) any = true;
    if (!any) return;
    std::vector<char*> split;
    for (char* tok : st.in) SplitToken(st, tok, split);
    st.in.swap(split);
}

// The output position where the list item that the output ends with begins:
// behind the innermost open bracket or behind the last "," inside it.
static int ItemStart(const Statement& st) {
    int floor = st.opens.empty() ? 0 : st.opens.back() + 1;
    for (int j = st.size() - 1; j >= floor; --j) {
        int gap = st.gap[static_cast<size_t>(j)];
        if (gap > 0 && j - gap >= floor) {
            j -= gap;  // a bracket group of the item
            continue;
        }
        if (std::strcmp(st.list[static_cast<size_t>(j)], ",") == 0) return j + 1;
    }
    return floor;
}

// The input position where the list item that begins at `from` ends: a "," or a
// ":" outside brackets, a closing bracket of an enclosing group, or a ")" owed
// by a runtime call.
static int ItemEnd(const Statement& st, int from) {
    int j = from;
    while (j < st.count()) {
        if (st.owed[static_cast<size_t>(j)] > 0) return j;
        const char* tok = st.in[static_cast<size_t>(j)];
        char c = tok[0];
        if (c == ',' || c == ')' || c == ']' || c == '\'' || std::strcmp(tok, ":") == 0) return j;
        j = (c == '(' || c == '[') ? st.groupEnd[static_cast<size_t>(j)] : j + 1;
    }
    return st.count();
}

// "a..b": spin_range ( a , b ) inside brackets (a lookup list, a register
// index); the GCC/Clang case range "a ... b" in a case label; as it stands
// anywhere else.
void Range(Statement& st) {
    if (!st.opens.empty()) {
        EmitBefore(st, ItemStart(st), {"spin_range", "("});
        Append(st, ",");
        st.owed[static_cast<size_t>(ItemEnd(st, st.i + 1))] += 1;
    } else if (st.caseLabel && st.i < st.labelColon) {
        Append(st, "...");
    } else {
        Append(st, "..");
    }
}

// The method call that cognew or coginit starts: SPIN_COG ( call ) hands it to
// the runtime unevaluated.
static void CogArgument(Statement& st) {
    InputTokens in{st.in.data(), st.count(), st.owed.data(), st.groupEnd.data()};
    int e = LocateNextVar(in, st.i);
    Append(st, "SPIN_COG");
    Append(st, "(");
    st.owed[static_cast<size_t>(e)] += 1;
}

// "to" in a repeat-from header: the start assignment and "do" are written now;
// the list goes on as the argument list of the loop condition.
void LoopBound(Statement& st) {
    Append(st, ";");
    PrintTokens(Slice(st, 0), st.t.method.indent, st.out);
    WriteLine(st, "do");
    Truncate(st, st.size() - 1);
    if (st.size() > st.loopEquals) st.list[static_cast<size_t>(st.loopEquals)] = ",";  // "=" and "," are no brackets
    Append(st, ",");
    st.loopBound = st.size();
}

void LoopStep(Statement& st) {
    Append(st, ",");
    st.loopState = LOOP_FROM_STEP;
    st.loopStep = st.size();
}

// The printed text of the output tokens from `from` to `to`.
static std::string OutText(const Statement& st, int from, int to) {
    return PrintTokensToString(OutList(st.list.begin() + from, st.list.begin() + to));
}

// The loop test of a repeat-from header (behind "while("). The chip evaluates
// the step, the start and the bound, in that order, after every pass: where
// one of them has an effect they are copied in that order before the test.
static std::string LoopTest(Statement& st) {
    int last = 1;
    while (last < st.count() && st.in[static_cast<size_t>(last)][0] != '\'') ++last;  // the comment, or the end
    int from = LoopWord(st, 2, "from"), to = LoopWord(st, from + 1, "to"), step = LoopWord(st, to + 1, "step");
    bool ordered = to > from && st.loopBound >= 0 &&
                   (PartHasEffect(st, from + 1, to) || PartHasEffect(st, to + 1, step > 0 ? step : last) ||
                    (step > 0 && PartHasEffect(st, step + 1, last)));
    if (!ordered) {
        if (st.loopStep < 0) {
            Append(st, ",");
            Append(st, "1");
        }
        Append(st, "));");
        return "repeat_from(" + PrintTokensToString(Slice(st, 0));
    }
    int boundEnd = st.loopStep > 0 ? st.loopStep - 1 : st.size();
    std::string stepText = st.loopStep > 0 ? OutText(st, st.loopStep, st.size()) : std::string("1");
    return "[&] { int32_t spin_step = " + stepText + "; int32_t spin_from = " +
           OutText(st, st.loopEquals + 1, st.loopBound - 1) + "; int32_t spin_to = " +
           OutText(st, st.loopBound, boundEnd) + "; return repeat_from(" + OutText(st, 0, st.loopEquals) +
           ", spin_from, spin_to, spin_step); }());";
}

// A "'" comment runs to the end of the line and ends the token loop.
void TrailingComment(Statement& st) {
    st.commentSeen = true;
    st.comment = st.in[static_cast<size_t>(st.i)] + 1;
}

static void FinishStatement(Statement& st) {
    MethodState& m = st.t.method;
    if (st.loopState == LOOP_COUNT) {
        Append(st, ";");
        Append(st, "repeat_count != 0; repeat_count--)");
    } else if (st.loopState == LOOP_FROM || st.loopState == LOOP_FROM_STEP) {
        // Written by the method pass after the loop's body.
        m.levstr[static_cast<size_t>(m.level)] = LoopTest(st);
        return;
    } else {
        if (st.chainHead) Append(st, "; true");
        for (int k = 0; k < st.pendingParens; ++k) Append(st, ")");
        if (st.leadingOperator >= 0) LeadingOperatorForm(st);
        if (st.needSemicolon) Append(st, ";");
        if (st.commentSeen) {
            Append(st, "//");
            Append(st, st.comment);
        }
    }
    if (st.print) PrintTokens(Slice(st, 0), m.indent, st.out);
}

// The parts of a statement that are written on their own, each as its own
// statement would be: the start, bound and step of a repeat-from header and
// each value of a case label (the ranges' bounds apart). The walk of the line
// writes the words and separators between them ("to", "step", ",", "..").

// The input index where the first part of the line begins, -1 when it has none.
static int FirstPart(const Statement& st, int start) {
    if (st.loopState == LOOP_FROM) return start;
    if (st.caseLabel && start < st.labelColon) return start;
    return -1;
}

// The word or separator that ends a part: for a loop header "to" and "step"
// (until "step" is read), for a label "," and "..".
static bool EndsPart(const Statement& st, const char* tok) {
    if (st.loopState == LOOP_FROM) return IsWord(tok, "to") || IsWord(tok, "step");
    return st.caseLabel && (std::strcmp(tok, ",") == 0 || std::strcmp(tok, "..") == 0);
}

// The input index where the part that begins at `from` ends: its end word or
// separator outside brackets, a label's ":", a comment or the line's end.
static int PartEnd(const Statement& st, int from) {
    int j = from;
    while (j < st.count()) {
        const char* tok = st.in[static_cast<size_t>(j)];
        if (tok[0] == '\'' || (st.caseLabel && j == st.labelColon) || EndsPart(st, tok)) return j;
        j = (tok[0] == '(' || tok[0] == '[') ? st.groupEnd[static_cast<size_t>(j)] : j + 1;
    }
    return st.count();
}

// The folded value of the input tokens from `from` to `to`.
static ConstValue PartValue(Statement& st, int from, int to) {
    return EvaluateValue(st.t, TokenView(st.in.begin() + from, st.in.begin() + to));
}

// Spin case ranges run either way (12..10, 0..-3); a C++ case range must
// ascend, so a range whose bounds fold and descend is written with its bounds
// changed places. `from` begins the low bound, `end` is its "..", and `part`
// becomes the part after the range.
static bool DescendingCaseRange(Statement& st, int from, int end, int& part) {
    if (!st.caseLabel || part < 0 || std::strcmp(st.in[static_cast<size_t>(end)], "..") != 0) return false;
    int hiEnd = PartEnd(st, part);
    ConstValue lo = PartValue(st, from, end), hi = PartValue(st, part, hiEnd);
    if (!lo.ok || !hi.ok || lo.isFloat || hi.isFloat || lo.i <= hi.i) return false;
    int size = st.size();
    if (!WritePart(st, part, hiEnd)) return false;
    Append(st, "...");
    if (!WritePart(st, from, end)) {
        Truncate(st, size);
        return false;
    }
    st.i = hiEnd - 1;
    part = hiEnd < st.count() && EndsPart(st, st.in[static_cast<size_t>(hiEnd)]) ? hiEnd + 1 : -1;
    return true;
}

// The token loop: every token from `start` on is rewritten by the operator
// and operand rules; a part of the line is written on its own.
static void TokenLoop(Statement& st, int start) {
    st.commentSeen = false;
    st.leadingOperator = -1;
    PrepareLine(st);
    if (WriteStatementExpression(st, start)) return;
    int part = FirstPart(st, start);
    for (st.i = start; st.i <= st.count(); ++st.i) {
        EmitOwed(st, st.i);
        if (st.i == st.count() || st.commentSeen) break;
        if (st.i == part) {
            int end = PartEnd(st, st.i);
            part = end < st.count() && EndsPart(st, st.in[static_cast<size_t>(end)]) ? end + 1 : -1;
            if (DescendingCaseRange(st, st.i, end, part)) continue;
            if (WritePart(st, st.i, end)) {
                st.i = end - 1;
                continue;
            }
        }
        if (st.cogArg[static_cast<size_t>(st.i)]) CogArgument(st);
        StackBytes(st, st.i);
        TranslateToken(st);
        if (st.caseLabel && st.i == st.labelColon && WriteStatementExpression(st, st.i + 1)) break;
        if (st.commentSeen) break;
    }
}

// A part is written as a statement of its own over its tokens behind a "," of
// their own, so that no form of a whole statement (a leading operator, a value
// nobody uses) applies: from the expression reader's tree where that changes
// what the part computes, else by the token loop as before. Parts nest two deep
// at most, so that every token is read a bounded number of times.
// The lead is a token like any other (char*), so each thread has its own: the
// objects of a tree are translated side by side.
constexpr int kPartDepth = 2;
static thread_local char kPartLead[] = ",";

static std::vector<char*> PartTokens(const std::vector<char*>& in, int from, int to) {
    std::vector<char*> tokens{kPartLead};
    tokens.insert(tokens.end(), in.begin() + from, in.begin() + to);
    return tokens;
}

static void RunPart(Statement& part, const Statement& outer) {
    part.depth = outer.depth + 1;
    part.print = false;
    part.needSemicolon = false;
    TokenLoop(part, 1);
    for (int k = 0; k < part.pendingParens; ++k) Append(part, ")");
}

// Writes the input tokens from `from` to `to` as a part; false when the line
// owes a ")" or a cognew argument inside them, or parts nest too deep.
static bool WritePart(Statement& st, int from, int to) {
    if (st.depth >= kPartDepth || from >= to) return false;
    for (int j = from; j < to; ++j)
        if (st.owed[static_cast<size_t>(j)] > 0 || st.cogArg[static_cast<size_t>(j)] || st.stackBytes[static_cast<size_t>(j)])
            return false;
    std::vector<char*> tokens = PartTokens(st.in, from, to);
    Statement part(st.t, tokens, st.out);
    RunPart(part, st);
    for (const char* tok : part.list) Append(st, tok);
    return true;
}

// One value of a chain label as C++ text: a part, in brackets when it is more
// than one token.
static std::string ValueText(Statement& outer, std::vector<char*>& tokens) {
    std::vector<char*> part = PartTokens(tokens, 0, static_cast<int>(tokens.size()));
    Statement e(outer.t, part, outer.out);
    RunPart(e, outer);
    std::string text = PrintTokensToString(Slice(e, 0));
    return text.find(' ') != std::string::npos ? "(" + text + ")" : text;
}

// The tests of a chain label, in the label's order: "spin_case == v" for a
// value, spin_case_in(spin_case, a, b) for a range (either way round), joined
// by "||", which tries them in order.
static std::string ChainTests(Statement& st, int colon) {
    std::string tests;
    std::vector<std::vector<char*>> bounds(1);
    auto endItem = [&] {
        if (!tests.empty()) tests += " || ";
        if (bounds.size() == 2)
            tests += "spin_case_in(spin_case, " + ValueText(st, bounds[0]) + ", " + ValueText(st, bounds[1]) + ")";
        else
            tests += "spin_case == " + ValueText(st, bounds[0]);
        bounds.assign(1, {});
    };
    int depth = 0;
    for (int j = 0; j < colon; ++j) {
        char* tok = st.in[static_cast<size_t>(j)];
        if (tok[0] == '(' || tok[0] == '[') ++depth;
        if (tok[0] == ')' || tok[0] == ']') --depth;
        if (depth == 0 && std::strcmp(tok, ",") == 0) endItem();
        else if (depth == 0 && std::strcmp(tok, "..") == 0 && bounds.size() == 1) bounds.emplace_back();
        else bounds.back().push_back(tok);
    }
    endItem();
    return tests;
}

// A label of a case written as a chain: "if (" its tests ")" for the first,
// "else if (" for the next ones, "else" for "other". Its statements, on the
// label line and below it, are the block that follows.
static void ChainLabel(Statement& st, bool first) {
    SetBlockKind(st, BLK_CHAIN_ARM);
    AwaitBody(st);
    int colon = LabelColon(st.in);
    if (colon < 0) colon = st.count();
    std::string text = IsWord(st.in[0], "other") ? "else" : (first ? "if (" : "else if (") + ChainTests(st, colon) + ")";
    if (colon + 1 < st.count() && st.in[static_cast<size_t>(colon) + 1][0] == '\'') {
        text += " //";
        text += st.in[static_cast<size_t>(colon) + 1] + 1;
    }
    WriteLine(st, text.c_str());
}

bool IsCaseLabelLevel(const MethodState& m) {
    if (m.level <= 0 || static_cast<size_t>(m.level) > m.levtype.size()) return false;
    int above = m.levtype[static_cast<size_t>(m.level) - 1];
    return above == BLK_CASE || above == BLK_CASE_CHAIN;
}

void RunStatement(Statement& st) {
    MethodState& m = st.t.method;
    EnsureLevel(m);
    bool label = !st.inlineArm && IsCaseLabelLevel(m);
    bool armBreak = label && m.armInline == m.level;
    m.armInline = -1;

    // Statement start.
    st.brackets.clear();
    st.needSemicolon = true;
    st.pendingParens = 0;
    if (armBreak) {
        // The previous label had no body below it.
        PrintBlanks(m.indent + 2, st.out);
        Write(st.out, "break;\n");
    }
    if (!st.inlineArm) PrintComments(st.t.comments, st.out);
    if (st.count() == 0) return;
    SplitTokens(st);
    // An "until" line that closes a plain repeat's body is its end condition.
    bool untilCloses = IsWord(st.in[0], "until") && m.levtype[static_cast<size_t>(m.level)] == BLK_REPEAT;
    if (label && m.levtype[static_cast<size_t>(m.level) - 1] == BLK_CASE_CHAIN) {
        ChainLabel(st, m.levtype[static_cast<size_t>(m.level)] != BLK_CHAIN_ARM);
        return;
    }
    SetBlockKind(st, BLK_PLAIN);
    int start = 0;
    if (untilCloses) {
        Append(st, "while (!");
        Append(st, "(");
        st.pendingParens = 2;
        start = 1;
    } else if (!KeywordStart(st, label, start)) {
        return;
    }

    TokenLoop(st, start);
    FinishStatement(st);
}

// The index of the first token of the statement that a case-label line holds
// after its ":", or -1 when the line is no label or holds no statement.
static int LabelStatement(const Translation& t, const TokenList& line) {
    if (!IsCaseLabelLevel(t.method)) return -1;
    int j = LabelColon(line.tok);
    return j >= 0 && j + 1 < line.count() && line[j + 1][0] != '\'' ? j + 1 : -1;
}

int SplitLabelColon(SymbolTable& syms, TokenList& line) {
    int depth = 0;
    for (size_t j = 0; j < line.tok.size(); ++j) {
        char* tok = line.tok[j];
        if (tok[0] == '(' || tok[0] == '[') ++depth;
        else if (tok[0] == ')' || tok[0] == ']') --depth;
        else if (tok[0] == '\'') return -1;
        if (depth != 0 || tok[0] != ':') continue;
        if (!tok[1] || tok[1] == '=') return -1;
        line.tok[j] = tok + 1;
        line.tok.insert(line.tok.begin() + static_cast<long>(j), const_cast<char*>(CopyString(syms, ":")));
        return static_cast<int>(j);
    }
    return -1;
}

int StatementColumn(const char* text, int at, int split) {
    return split >= 0 && at > split ? (at == split + 1 ? TokenColumn(text, split) + 1 : TokenColumn(text, at - 1))
                                    : TokenColumn(text, at);
}

// Statements that open a block of their own.
static bool OpensBlock(const char* token) {
    return IsWord(token, "if") || IsWord(token, "ifnot") || IsWord(token, "repeat") || IsWord(token, "case");
}

// In a chain every statement on a label line begins the label's block.
int LabelBlockStatement(const Translation& t, const TokenList& line) {
    int at = LabelStatement(t, line);
    const MethodState& m = t.method;
    bool chain = at >= 0 && m.levtype[static_cast<size_t>(m.level) - 1] == BLK_CASE_CHAIN;
    return at >= 0 && (chain || OpensBlock(line[at])) ? at : -1;
}

// A case label with a statement on its line: the label and the statement are
// translated apart and printed as one line; when no body follows, the next
// label ends the arm with "break;".
static void LabelWithStatement(Translation& t, TokenList& line, int at, Out& out) {
    std::vector<char*> head(line.tok.begin(), line.tok.begin() + at);
    std::vector<char*> rest(line.tok.begin() + at, line.tok.end());
    Statement label(t, head, out);
    label.print = false;
    RunStatement(label);
    Statement stmt(t, rest, out);
    stmt.print = false;
    stmt.inlineArm = true;
    RunStatement(stmt);
    OutList all = Slice(label, 0);
    OutList tail = Slice(stmt, 0);
    all.insert(all.end(), tail.begin(), tail.end());
    PrintTokens(all, t.method.indent, out);
    t.method.armInline = t.method.level;
}

void TranslateStatement(Translation& t, TokenList& line, Out& out) {
    int at = LabelStatement(t, line);
    if (at >= 0 && !OpensBlock(line[at])) {
        LabelWithStatement(t, line, at, out);
        return;
    }
    Statement st(t, line.tok, out);
    RunStatement(st);
}
