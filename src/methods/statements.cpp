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
static void EmitOwed(Statement& st, int j) {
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
}

static void SetBlockKind(Statement& st, int kind) {
    st.t.method.levtype[static_cast<size_t>(st.t.method.level)] = kind;
}

// "return" and "abort" with nothing but a comment behind them give back the
// method's return variable.
static bool HasNoValue(const Statement& st) { return st.count() == 1 || st.in[1][0] == '\''; }

// Writes a line of the statement's own indentation.
static void WriteLine(Statement& st, const char* text) {
    PrintBlanks(st.t.method.indent, st.out);
    Write(st.out, text);
    Write(st.out, "\n");
}

// The ":" that ends a case label, outside brackets; -1 when there is none.
static int LabelColon(const Statement& st) {
    int depth = 0;
    for (int j = 0; j < st.count(); ++j) {
        const char* tok = st.in[static_cast<size_t>(j)];
        if (tok[0] == '(' || tok[0] == '[') ++depth;
        else if (tok[0] == ')' || tok[0] == ']') --depth;
        else if (depth == 0 && std::strcmp(tok, ":") == 0) return j;
    }
    return -1;
}

// The "repeat" forms. Returns false when the line is complete ("do").
static bool RepeatStart(Statement& st, int& start) {
    int n = st.count();
    if (n == 1 || (n == 2 && st.in[1][0] == '\'')) {
        // A plain repeat; a comment on its line stays on the "do" line.
        SetBlockKind(st, BLK_REPEAT);
        PrintBlanks(st.t.method.indent, st.out);
        Write(st.out, "do");
        if (n == 2) {
            Write(st.out, " //");
            Write(st.out, st.in[1] + 1);
        }
        Write(st.out, "\n");
        return false;
    }
    if (IsWord(st.in[1], "while")) {
        Append(st, "while ");
        Append(st, "(");
        st.pendingParens = 1;
        st.needSemicolon = false;
        start = 2;
    } else if (IsWord(st.in[1], "until")) {
        Append(st, "while (!");
        Append(st, "(");
        st.pendingParens = 2;
        st.needSemicolon = false;
        start = 2;
    } else if (n > 3 && IsWord(st.in[2], "from")) {
        SetBlockKind(st, BLK_REPEAT_FROM);
        st.loopState = LOOP_FROM;
        // The loop variable; an array named bare is its first element.
        int sym = FindSymbol(st.t.syms, st.in[1]);
        std::string name = DefinedName(st.t.syms, st.in[1]);
        if (GetSymbolArray(st.t.syms, sym) > 1) name += "[0]";
        Append(st, CopyString(st.t.syms, name));
        Append(st, "=");
        start = 3;
    } else {
        st.loopState = LOOP_COUNT;
        Append(st, "for (int repeat_count = ");
        start = 1;
    }
    return true;
}

// A line directly below a case statement: the whole line follows "case", or
// "default" for the label "other". A statement on the label line ends with ";",
// and when no body follows it the next label ends the arm with "break;".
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
    int colon = LabelColon(st);
    st.labelColon = colon;
    if (colon >= 0 && colon + 1 < st.count() && st.in[static_cast<size_t>(colon) + 1][0] != '\'') {
        st.needSemicolon = true;
        st.t.method.armInline = st.t.method.level;
    }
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
    } else if (IsWord(first, "if")) {
        Append(st, "if ");
        Append(st, "(");
        st.pendingParens = 1;
        st.needSemicolon = false;
        start = 1;
    } else if (IsWord(first, "ifnot")) {
        Append(st, "if (!");
        Append(st, "(");
        st.pendingParens = 2;
        st.needSemicolon = false;
        start = 1;
    } else if (IsWord(first, "else")) {
        WriteLine(st, "else");
        return false;
    } else if (IsWord(first, "elseif")) {
        Append(st, "else if (");
        st.pendingParens = 1;
        st.needSemicolon = false;
        start = 1;
    } else if (IsWord(first, "case")) {
        SetBlockKind(st, BLK_CASE);
        Append(st, "switch (");
        st.pendingParens = 1;
        st.needSemicolon = false;
        start = 1;
    } else if (IsWord(first, "abort")) {
        Append(st, "longjmp");
        Append(st, "(envbuf,");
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

// The abort trap "\". As a statement ("\f(x)") the trapped call runs only when
// setjmp returns 0; as the whole right side of an assignment ("x := \f(x)") the
// target receives the abort value or the call's result. Anywhere else in an
// expression the call is written SPIN_TRAP ( call ), which the runtime runs
// under a trap of its own. A trap right in front of another traps nothing more.
void AbortTrap(Statement& st) {
    if (std::strcmp(Next(st), "\\") == 0) return;
    int n = st.size();
    if (n == 0) {
        Append(st, "if (!setjmp(envbuf))");
        return;
    }
    int e = NextOperandEnd(st, st.i + 1);
    bool wholeRest = e == st.count() || (e < st.count() && st.in[static_cast<size_t>(e)][0] == '\'');
    if (n > 1 && wholeRest && std::strcmp(st.list[static_cast<size_t>(n) - 1], "=") == 0) {
        int s = LocatePrevVar(OutputTokens{nullptr, &st}, n - 2);
        if (s == 0 && st.copyFloor == 0) {
            OutList target = Slice(st, s);
            target.pop_back();  // the "="
            Truncate(st, s);
            Append(st, "if (!(");
            for (const char* tok : target) Append(st, tok);
            Append(st, "=");
            Append(st, "setjmp(envbuf)))");
            for (const char* tok : target) Append(st, tok);
            Append(st, "=");
            st.copyFloor = st.size();
            return;
        }
    }
    Append(st, "SPIN_TRAP");
    Append(st, "(");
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

static bool IsDecimalNumber(const char* s) {
    if (!*s) return false;
    for (; *s; ++s)
        if (*s < '0' || *s > '9') return false;
    return true;
}

// Spin case ranges run either way (12..10); a C++ case range must ascend, so
// two decimal bounds in descending order change places.
static void AscendingCaseRange(Statement& st) {
    if (st.size() == 0 || st.i + 1 >= st.count()) return;
    const char* lo = st.list.back();
    char* hi = st.in[static_cast<size_t>(st.i + 1)];
    if (!IsDecimalNumber(lo) || !IsDecimalNumber(hi) || std::strtoll(lo, nullptr, 10) <= std::strtoll(hi, nullptr, 10))
        return;
    st.list.back() = hi;
    st.in[static_cast<size_t>(st.i + 1)] = const_cast<char*>(lo);  // read, never written in place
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
        AscendingCaseRange(st);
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
    if (st.size() >= 2) st.list[1] = ",";  // "=" and "," are no brackets
    Append(st, ",");
}

void LoopStep(Statement& st) {
    Append(st, ",");
    st.loopState = LOOP_FROM_STEP;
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
        Append(st, "repeat_count > 0; repeat_count--)");
    } else if (st.loopState == LOOP_FROM || st.loopState == LOOP_FROM_STEP) {
        if (st.loopState == LOOP_FROM) {
            Append(st, ",");
            Append(st, "1");
        }
        Append(st, "));");
        // Written by the method pass after the loop's body.
        m.levstr[static_cast<size_t>(m.level)] = PrintTokensToString(Slice(st, 0));
        return;
    } else {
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

void RunStatement(Statement& st) {
    MethodState& m = st.t.method;
    EnsureLevel(m);
    bool label = m.level > 0 && m.levtype[static_cast<size_t>(m.level) - 1] == BLK_CASE;
    bool armBreak = label && m.armInline == m.level;
    m.armInline = -1;

    // Statement start.
    st.brackets.clear();
    st.needSemicolon = true;
    st.pendingParens = 0;
    if (armBreak) {
        // The previous label's statement stood on its line and had no body.
        PrintBlanks(m.indent + 2, st.out);
        Write(st.out, "break;\n");
    }
    PrintComments(st.t.comments, st.out);
    if (st.count() == 0) return;
    SplitTokens(st);
    // An "until" line that closes a plain repeat's body is its end condition.
    bool untilCloses = IsWord(st.in[0], "until") && m.levtype[static_cast<size_t>(m.level)] == BLK_REPEAT;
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

    // Token loop.
    st.commentSeen = false;
    st.leadingOperator = -1;
    st.owed.assign(static_cast<size_t>(st.count()) + 1, 0);
    st.cogArg.assign(static_cast<size_t>(st.count()), 0);
    FindGroups(st);
    for (st.i = start; st.i <= st.count(); ++st.i) {
        EmitOwed(st, st.i);
        if (st.i == st.count() || st.commentSeen) break;
        if (st.cogArg[static_cast<size_t>(st.i)]) CogArgument(st);
        TranslateToken(st);
        if (st.commentSeen) break;
    }
    FinishStatement(st);
}

void TranslateStatement(Translation& t, TokenList& line, Out& out) {
    Statement st(t, line.tok, out);
    RunStatement(st);
}
