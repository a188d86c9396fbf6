// Precedence warnings. Spin and C++ rank operators differently (Spin binds the
// shifts tighter than "*" and "+", and "&", "|", "^" tighter than "*", "+" and
// the comparisons), while the method pass writes an operator either in place,
// where C++ ranks it, or as a runtime call (SHR, LIM_MIN, MULHIGH, ...) that
// binds only its neighbouring operands. Each expression of a statement, within
// one parenthesis group, is grouped twice, by Spin's ranks and by the ranks of
// the C++ that is written for it; when the two groupings differ, the C++
// computes something else and the pass warns on standard error.
//
// The grouping is a shunting-yard walk that writes the expression's items in
// postfix order: for one sequence of operands and operators, two groupings are
// the same exactly when their postfix orders are. Nothing recurses, so a long or
// deeply bracketed line costs time in proportion to its length.
#include <cstring>
#include <string>
#include <vector>

#include "spinxlat.h"

namespace {

// Binding strength: higher binds tighter. Assignments are the only operators
// that group from the right.
const int kAssign = 5;
const int kTight = 1000;  // a prefix operator that takes the operand next to it only
const int kCall = 200;    // a binary runtime call: NAME(left, right), neighbours only

// Spin's ranks (highest first: unary; -> <- >> << ~> ><; &; | ^; * ** / //;
// + -; #> <#; comparisons; not; and; or; assignments).
struct SpinOperator {
    const char* text;
    int binary;    // rank as a binary operator, 0 when it is none
    int prefix;    // rank as a prefix operator, 0 when it is none
    bool postfix;  // "x~", "x~~", "x++", "x--"
};

const SpinOperator kSpinOperators[] = {
    {"->", 90, 0, false},  {"<-", 90, 0, false},  {">>", 90, 0, false},  {"<<", 90, 0, false},
    {"~>", 90, 0, false},  {"><", 90, 0, false},  {"&", 80, 0, false},   {"|", 70, 0, false},
    {"^", 70, 0, false},   {"*", 60, 0, false},   {"**", 60, 0, false},  {"/", 60, 0, false},
    {"//", 60, 0, false},  {"+", 50, kTight, false}, {"-", 50, kTight, false},
    {"#>", 40, 0, false},  {"<#", 40, 0, false},  {"<", 30, 0, false},   {">", 30, 0, false},
    {"<>", 30, 0, false},  {"==", 30, 0, false},  {"=<", 30, 0, false},  {"=>", 30, 0, false},
    // "not" takes a whole comparison as its operand: not a == b is not (a == b).
    {"not", 0, 20, false}, {"and", 15, 0, false}, {"or", 10, 0, false},
    {"!", 0, kTight, false},  {"~", 0, kTight, true},  {"~~", 0, kTight, true}, {"++", 0, kTight, true},
    {"--", 0, kTight, true},  {"@", 0, kTight, false}, {"@@", 0, kTight, false}, {"||", 0, kTight, false},
    {"^^", 0, kTight, false}, {"|<", 0, kTight, false}, {">|", 0, kTight, false}, {"\\", 0, kTight, false},
    // Assignments, the comparison-assignments "<=" and ">=" among them.
    {":=", kAssign, 0, false},  {"+=", kAssign, 0, false},  {"-=", kAssign, 0, false},
    {"*=", kAssign, 0, false},  {"/=", kAssign, 0, false},  {"//=", kAssign, 0, false},
    {"**=", kAssign, 0, false}, {"&=", kAssign, 0, false},  {"|=", kAssign, 0, false},
    {"^=", kAssign, 0, false},  {"<<=", kAssign, 0, false}, {">>=", kAssign, 0, false},
    {"~>=", kAssign, 0, false}, {"->=", kAssign, 0, false}, {"<-=", kAssign, 0, false},
    {"><=", kAssign, 0, false}, {"#>=", kAssign, 0, false}, {"<#=", kAssign, 0, false},
    {"|<=", kAssign, 0, false}, {">|=", kAssign, 0, false}, {"===", kAssign, 0, false},
    {"<>=", kAssign, 0, false}, {"=<=", kAssign, 0, false}, {"=>=", kAssign, 0, false},
    {"<=", kAssign, 0, false},  {">=", kAssign, 0, false},
};

// C++'s ranks of the operators the method pass writes in place.
struct CppOperator {
    const char* text;
    int rank;
};

const CppOperator kCppOperators[] = {
    {"*", 60},  {"/", 60},  {"%", 60},  {"+", 50},  {"-", 50},  {"<<", 45}, {">>", 45},
    {"<", 35},  {">", 35},  {"<=", 35}, {">=", 35}, {"==", 30}, {"!=", 30}, {"&", 25},
    {"^", 22},  {"|", 20},  {"&&", 15}, {"||", 10}, {"=", kAssign}, {"+=", kAssign},
    {"-=", kAssign}, {"*=", kAssign}, {"/=", kAssign}, {"%=", kAssign}, {"<<=", kAssign},
    {">>=", kAssign}, {"&=", kAssign}, {"^=", kAssign}, {"|=", kAssign},
};

bool IsWordOperator(const char* text) { return (text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z'); }

// Word operators in any letter case, every other operator exactly.
bool SameOperator(const char* token, const char* text) {
    return IsWordOperator(text) ? StrCompNoCase(token, text) == 0 : std::strcmp(token, text) == 0;
}

const SpinOperator* FindSpinOperator(const char* token) {
    for (const SpinOperator& op : kSpinOperators)
        if (SameOperator(token, op.text)) return &op;
    return nullptr;
}

}  // namespace

int CppBinaryRank(const char* token) {
    int row = -1;
    for (int i = 0; OpsList[i].text; ++i)
        if (SameOperator(token, OpsList[i].text)) {
            row = i;
            break;
        }
    if (row < 0) return -1;
    const OperatorEntry& op = OpsList[row];
    if (op.kind == OPK_BINARY_CALL) return kCall;
    if (op.kind == OPK_ASSIGN_CALL || op.kind == OPK_ASSIGN_COMPARE) return kAssign;
    if (op.kind != OPK_COPY && op.kind != OPK_RENAME) return -1;
    const char* written = op.replacement ? op.replacement : op.text;
    for (const CppOperator& c : kCppOperators)
        if (std::strcmp(written, c.text) == 0) return c.rank;
    return -1;
}

namespace {

enum ItemKind { ITEM_OPERAND, ITEM_BINARY, ITEM_PREFIX, ITEM_POSTFIX };

struct Item {
    int kind;
    int spin;  // rank in Spin
    int cpp;   // rank in the C++ written for it
};

// One parenthesis group being read: the items of its current expression.
struct Group {
    std::vector<Item> items;
    bool wantOperand = true;
};

// The items in postfix order under one set of ranks.
void PostfixOrder(const std::vector<Item>& items, bool cpp, std::vector<int>& out) {
    out.clear();
    std::vector<int> stack;
    auto rank = [&](int i) { return cpp ? items[static_cast<size_t>(i)].cpp : items[static_cast<size_t>(i)].spin; };
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        int kind = items[static_cast<size_t>(i)].kind;
        if (kind == ITEM_OPERAND || kind == ITEM_POSTFIX) {
            out.push_back(i);
            continue;
        }
        if (kind == ITEM_BINARY) {
            int r = rank(i);
            while (!stack.empty()) {
                int top = stack.back();
                int tr = rank(top);
                bool prefix = items[static_cast<size_t>(top)].kind == ITEM_PREFIX;
                bool pop = prefix ? tr > r : (tr > r || (tr == r && r != kAssign));
                if (!pop) break;
                out.push_back(top);
                stack.pop_back();
            }
        }
        stack.push_back(i);
    }
    while (!stack.empty()) {
        out.push_back(stack.back());
        stack.pop_back();
    }
}

bool GroupingsDiffer(const std::vector<Item>& items) {
    bool anyBinary = false;
    for (const Item& it : items) anyBinary = anyBinary || it.kind == ITEM_BINARY;
    if (!anyBinary) return false;
    std::vector<int> spin, cpp;
    PostfixOrder(items, false, spin);
    PostfixOrder(items, true, cpp);
    return spin != cpp;
}

struct Checker {
    std::vector<Group> groups{Group()};
    bool differs = false;

    Group& Current() { return groups.back(); }

    // Ends the current expression of the current group (at a "," or ":", at
    // two operands side by side, at the group's end).
    void EndExpression() {
        Group& g = Current();
        if (!differs && GroupingsDiffer(g.items)) differs = true;
        g.items.clear();
        g.wantOperand = true;
    }

    void Operand() {
        Group& g = Current();
        if (!g.wantOperand) EndExpression();
        Current().items.push_back({ITEM_OPERAND, 0, 0});
        Current().wantOperand = false;
    }

    void Prefix(const SpinOperator& op) {
        if (!Current().wantOperand) EndExpression();
        // In C++ every prefix operator and unary runtime call takes the operand
        // next to it only; "not" is written as "!".
        Current().items.push_back({ITEM_PREFIX, op.prefix, kTight});
    }

    // A word holding ".." is a range ("1..5", "a..b"): its ends belong to two
    // expressions, as in "lookup(i: a << 1..b + 1)".
    void Range(const char* token) {
        if (token[0] == '"') {
            Operand();
            return;
        }
        for (const char* p = token;;) {
            const char* dots = std::strstr(p, "..");
            if (dots != p) Operand();
            if (!dots) return;
            EndExpression();
            p = dots + 2;
            if (!*p) return;
        }
    }

    void Token(const char* token) {
        Group& g = Current();
        const SpinOperator* op = FindSpinOperator(token);
        if (!op) {
            // A ".byte"/".word" suffix goes on with the operand before it.
            if (!g.wantOperand && token[0] == '.' && token[1] != '.') return;
            Range(token);
            return;
        }
        if (g.wantOperand) {
            if (op->prefix)
                Prefix(*op);
            else
                EndExpression();  // no operand where one belongs: a new start
            return;
        }
        if (op->binary) {
            int cpp = CppBinaryRank(token);
            g.items.push_back({ITEM_BINARY, op->binary, cpp < 0 ? kCall : cpp});
            g.wantOperand = true;
        } else if (op->postfix) {
            g.items.push_back({ITEM_POSTFIX, 0, 0});
        } else {
            Prefix(*op);
        }
    }

    void Open() { groups.emplace_back(); }

    // A closed group is one operand of the group around it; after a name it is
    // that name's argument list or index and belongs to the same operand.
    void Close() {
        EndExpression();
        if (groups.size() == 1) return;  // a ")" with no partner
        groups.pop_back();
        if (Current().wantOperand) Operand();
    }
};

bool IsOpening(const char* t) { return (t[0] == '(' || t[0] == '[') && t[1] == 0; }
bool IsClosing(const char* t) { return (t[0] == ')' || t[0] == ']') && t[1] == 0; }

}  // namespace

int PrecedenceDiffers(const TokenList& line) {
    Checker c;
    for (int i = 0; i < line.count() && !c.differs; ++i) {
        const char* t = line[i];
        if (t[0] == '\'') break;  // the trailing comment
        if (IsOpening(t))
            c.Open();
        else if (IsClosing(t))
            c.Close();
        else if (std::strcmp(t, ",") == 0 || std::strcmp(t, ":") == 0)
            c.EndExpression();
        else
            c.Token(t);
    }
    while (!c.differs && !c.groups.empty()) {
        c.EndExpression();
        c.groups.pop_back();
    }
    return c.differs;
}

std::string StatementText(const std::string& text) {
    size_t from = text.find_first_not_of(" \t");
    if (from == std::string::npos) return std::string();
    size_t to = from;
    bool inString = false;
    for (; to < text.size(); ++to) {
        if (text[to] == '"') inString = !inString;
        if (text[to] == '\'' && !inString) break;
    }
    size_t last = text.find_last_not_of(" \t", to == 0 ? 0 : to - 1);
    return last == std::string::npos || last < from ? std::string() : text.substr(from, last + 1 - from);
}

void CheckPrecedence(Translation& t, const LineReader& lr) {
    if (!PrecedenceDiffers(lr.tokens)) return;
    t.warnings += t.inputPath + ":" + std::to_string(lr.lineNumber) +
                  ": warning: operator precedence differs in C++: " + StatementText(lr.text) + "\n";
}
