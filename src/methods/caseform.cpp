// The form of a case statement. A case whose labels are distinct constants is
// written as a switch; any other case (a label computed at run time, or labels
// that overlap, as 1..5 before 3) as an if / else-if chain over its value,
// evaluated once, so that the labels are tried in order and the first match
// wins, as in Spin. The labels stand on the lines below the case, so the pass
// looks ahead: from a case it reads on to the case's end, deciding that case
// and every case inside it, and keeps the decisions by line; a case nested in
// one already read is never read again, so each line is read ahead once.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "methods/statement.h"

namespace {

// What a label value is known to be.
enum BoundKind {
    BOUND_KNOWN,    // a constant whose value this object knows
    BOUND_CONST,    // a constant of unknown value (another object's)
    BOUND_RUNTIME,  // computed when the case runs
};

// One case statement being read ahead.
struct OpenCase {
    int line;              // the case's line number
    int column;            // column of its "case" token
    int labelColumn = -1;  // column of the last label, -1 before the first
    bool chain = false;
    std::vector<std::pair<long, long>> known;  // the labels of known value, as ranges
    OpenCase(int l, int c) : line(l), column(c) {}
};

// A token of a label that only constants are made of: numbers, literals,
// operators, brackets, this object's constants and another object's ("ser#CR").
bool IsConstantToken(const Translation& t, const char* tok) {
    if (!IsNameStart(tok[0])) return true;
    if (std::strchr(tok, '#')) return true;
    if (SearchOpsList(tok, OpsList) >= 0 || StrCompNoCase(tok, "constant") == 0) return true;
    int sym = FindSymbol(t.syms, tok);
    return sym >= 0 && GetSymbolType(t.syms, sym) == SYM_CONST;
}

bool IsDecimal(const TokenView& tokens) { return tokens.size() == 1 && IsDecimalNumber(tokens[0]); }

BoundKind Bound(Translation& t, const TokenView& tokens, long& value) {
    if (tokens.empty()) return BOUND_RUNTIME;
    if (tokens.size() == 1 && tokens[0][0] == '"' && tokens[0][1] && tokens[0][2] == '"') {
        value = static_cast<unsigned char>(tokens[0][1]);  // a one-character string
        return BOUND_KNOWN;
    }
    for (const char* tok : tokens)
        if (!IsConstantToken(t, tok)) return BOUND_RUNTIME;
    ConstValue v = EvaluateValue(t, tokens);
    if (!v.ok || v.isFloat) return BOUND_CONST;
    value = v.i;
    return BOUND_KNOWN;
}

// The label's tokens before its ":", with ranges written without blanks
// ("1..5") split at their "..".
std::vector<std::string> LabelTokens(const TokenList& line) {
    std::vector<std::string> out;
    int depth = 0;
    for (int j = 0; j < line.count(); ++j) {
        const char* tok = line[j];
        if (tok[0] == '(' || tok[0] == '[') ++depth;
        if (tok[0] == ')' || tok[0] == ']') --depth;
        if (tok[0] == '\'' || (depth == 0 && std::strcmp(tok, ":") == 0)) break;
        const char* dots = tok[0] == '"' ? nullptr : std::strstr(tok, "..");
        if (!dots) {
            out.emplace_back(tok);
            continue;
        }
        if (dots != tok) out.emplace_back(tok, static_cast<size_t>(dots - tok));
        out.emplace_back("..");
        if (dots[2]) out.emplace_back(dots + 2);
    }
    return out;
}

// Reads one label line of `c`: every value and range, at the top level split
// by "," and "..". A run-time value, or a known value that overlaps one before
// it, makes the case a chain.
void ReadLabel(Translation& t, OpenCase& c, const TokenList& line) {
    if (StrCompNoCase(line[0], "other") == 0) return;
    std::vector<std::string> words = LabelTokens(line);
    TokenView item;
    std::vector<TokenView> bounds;
    auto endBound = [&] {
        bounds.push_back(item);
        item.clear();
    };
    auto endItem = [&] {
        endBound();
        long lo = 0, hi = 0;
        BoundKind a = Bound(t, bounds.front(), lo);
        BoundKind b = bounds.size() > 1 ? Bound(t, bounds.back(), hi) : a;
        if (bounds.size() == 1) hi = lo;
        if (a == BOUND_RUNTIME || b == BOUND_RUNTIME || bounds.size() > 2) c.chain = true;
        if (a == BOUND_KNOWN && b == BOUND_KNOWN) c.known.emplace_back(std::min(lo, hi), std::max(lo, hi));
        // A switch turns a downward range round only when both bounds are
        // decimal numbers (12..10); any other downward range ($C..$A) needs the chain.
        if (a == BOUND_KNOWN && b == BOUND_KNOWN && lo > hi && !(IsDecimal(bounds.front()) && IsDecimal(bounds.back())))
            c.chain = true;
        bounds.clear();
    };
    int depth = 0;
    for (const std::string& w : words) {
        const char* tok = w.c_str();
        if (tok[0] == '(' || tok[0] == '[') ++depth;
        if (tok[0] == ')' || tok[0] == ']') --depth;
        if (depth == 0 && w == ",") endItem();
        else if (depth == 0 && w == "..") endBound();
        else item.push_back(tok);
    }
    endItem();
}

// Known labels that share a value make the case a chain.
void Overlaps(OpenCase& c) {
    std::sort(c.known.begin(), c.known.end());
    for (size_t k = 1; k < c.known.size(); ++k)
        if (c.known[k].first <= c.known[k - 1].second) c.chain = true;
}

struct CaseReader {
    Translation& t;
    std::vector<OpenCase> open;
    void Close() {
        Overlaps(open.back());
        t.method.caseChains[open.back().line] = open.back().chain;
        open.pop_back();
    }
};

// The index of the first token after a label's ":" when it begins a "case".
int LabelCase(const TokenList& line) {
    int j = LabelColon(line.tok);
    return j >= 0 && j + 1 < line.count() && StrCompNoCase(line[j + 1], "case") == 0 ? j + 1 : -1;
}

// One line read ahead: it ends the cases indented as much as it or more, is a
// label of the innermost case still open or a line of its arm, and may begin a
// case itself.
void ReadAheadLine(CaseReader& r, LineReader& lr) {
    while (!r.open.empty() && lr.indent <= r.open.back().column) r.Close();
    if (r.open.empty()) return;
    OpenCase& c = r.open.back();
    const char* first = lr.tokens[0];
    if (c.labelColumn < 0 || lr.indent <= c.labelColumn) {
        c.labelColumn = lr.indent;
        int split = SplitLabelColon(r.t.syms, lr.tokens);
        ReadLabel(r.t, c, lr.tokens);
        int at = LabelCase(lr.tokens);
        if (at >= 0) r.open.push_back(OpenCase(lr.lineNumber, StatementColumn(lr.line.c_str(), at, split)));
    } else if (StrCompNoCase(first, "case") == 0) {
        r.open.push_back(OpenCase(lr.lineNumber, lr.indent));
    }
}

}  // namespace

bool CaseIsChain(Translation& t, const LineReader& lr, int column) {
    auto& chains = t.method.caseChains;
    auto found = chains.find(lr.lineNumber);
    if (found != chains.end()) return found->second;
    CaseReader r{t, {}};
    r.open.push_back(OpenCase(lr.lineNumber, column));
    LineReader ahead = lr;
    size_t pos = t.src.pos;
    while (!r.open.empty()) {
        LineKind kind = ReadLine(ahead);
        if (kind == LINE_END) break;
        if (kind != LINE_CODE) continue;
        if (UpdateMode(ahead.tokens[0], 0) != 0) break;  // a section keyword ends every case
        ReadAheadLine(r, ahead);
    }
    while (!r.open.empty()) r.Close();
    t.src.pos = pos;
    return chains[lr.lineNumber];
}
