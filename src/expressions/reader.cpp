// The expression reader: recursive descent over Spin's ranks, loosest first.
// Constant expressions and method statements are read by the same levels; method
// code adds its operand forms (see expressions.h). Nothing in the reader costs
// more than one step per token, and nesting deeper than kMaxDepth, or a tree
// higher than kMaxHeight, makes it give up, so that neither the reader nor the
// walks over its tree can exhaust the stack.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "expressions/expressions.h"

namespace {

constexpr int kMaxDepth = 200;
constexpr int kMaxHeight = 1000;

// Binary operators by Spin's ranks, loosest first. "not" is a prefix operator
// of its own level.
const char* const kLevels[][7] = {
    {"or", nullptr},
    {"and", nullptr},
    {nullptr},
    {"<", ">", "<>", "==", "=<", "=>", nullptr},
    {"#>", "<#", nullptr},
    {"+", "-", nullptr},
    {"*", "**", "/", "//", nullptr},
    {"|", "^", nullptr},
    {"&", nullptr},
    {"->", "<-", ">>", "<<", "~>", "><", nullptr},
};
constexpr int kLevelCount = 10;
constexpr int kNotLevel = 2;
const char* const kUnary[] = {"-", "+", "!", "||", "^^", "|<", ">|", "~", "~~", nullptr};
// Method code: the prefix operators that need a target, and the address forms.
const char* const kMethodUnary[] = {"++", "--", "?", "@@", nullptr};
const char* const kPostfix[] = {"~", "~~", "++", "--", "?", nullptr};
const char* const kAssignments[] = {":=", "+=",  "-=",  "*=",  "/=",  "//=", "**=", "&=",  "|=",  "^=",
                                    "<<=", ">>=", "~>=", "->=", "<-=", "><=", "#>=", "<#=", "|<=", ">|=",
                                    "===", "<>=", "=<=", "=>=", "<=",  ">=",  nullptr};

bool Is(const char* token, const char* text) { return token && StrCompNoCase(token, text) == 0; }

bool InList(const char* token, const char* const* list) {
    for (int i = 0; list[i]; ++i)
        if (Is(token, list[i])) return true;
    return false;
}

const char* Peek(const ExprParser& p) { return p.i < p.toks.size() ? p.toks[p.i] : nullptr; }
int Here(const ExprParser& p) { return static_cast<int>(p.i); }

int Add(ExprParser& p, int kind, const char* tok, int at, int a = -1, int b = -1) {
    int height = 1;
    for (int child : {a, b})
        if (child >= 0) height = std::max(height, p.nodes[static_cast<size_t>(child)].height + 1);
    if (height > kMaxHeight) p.failed = true;
    Node n{kind, tok, a, b, height};
    n.at = at;
    n.first = at;
    if (a >= 0) n.first = std::min(n.first, p.nodes[static_cast<size_t>(a)].first);
    n.last = Here(p) - 1;
    p.nodes.push_back(n);
    return static_cast<int>(p.nodes.size()) - 1;
}

bool IsWord(const char* token) {
    return std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_';
}

int ParseLevel(ExprParser& p, int level);
int ParseUnary(ExprParser& p);

bool Expect(ExprParser& p, const char* text) {
    if (!Is(Peek(p), text)) {
        p.failed = true;
        return false;
    }
    ++p.i;
    return true;
}

// "(" expression ")", the "(" at the read position.
int ParseParen(ExprParser& p) {
    int open = Here(p);
    ++p.i;
    int inner = ParseLevel(p, 0);
    int close = Here(p);
    Expect(p, ")");
    int n = Add(p, NK_PAREN, p.toks[static_cast<size_t>(open)], open, inner);
    p.nodes[static_cast<size_t>(n)].first = open;
    p.nodes[static_cast<size_t>(n)].end = close;
    return n;
}

// One list item of a call or an index: an expression, or a range "a .. b".
int ParseItem(ExprParser& p) {
    int a = ParseLevel(p, 0);
    if (p.failed || !Is(Peek(p), "..")) return a;
    int at = Here(p);
    ++p.i;
    return Add(p, NK_RANGE, "..", at, a, ParseLevel(p, 0));
}

// The arguments of a call: items separated by "," (and by ":" in a lookup
// list), up to the ")"; the "(" is at the read position.
int ParseCall(ExprParser& p, int callee) {
    int open = Here(p);
    ++p.i;
    int firstArg = -1, prev = -1;
    if (Is(Peek(p), ")")) {
        ++p.i;
    } else {
        for (;;) {
            int arg = ParseItem(p);
            if (p.failed) return -1;
            p.nodes[static_cast<size_t>(arg)].sep = Here(p);
            if (prev >= 0) p.nodes[static_cast<size_t>(prev)].next = arg;
            else firstArg = arg;
            prev = arg;
            const char* t = Peek(p);
            if (Is(t, ")")) {
                ++p.i;
                break;
            }
            if (!Is(t, ",") && !Is(t, ":")) {
                p.failed = true;
                return -1;
            }
            ++p.i;
        }
    }
    int n = Add(p, NK_CALL, p.toks[static_cast<size_t>(open)], open, callee, firstArg);
    p.nodes[static_cast<size_t>(n)].end = Here(p) - 1;
    return n;
}

// "[" item "]" behind `base`, the "[" at the read position.
int ParseIndex(ExprParser& p, int base, int kind) {
    int open = Here(p);
    ++p.i;
    int item = ParseItem(p);
    int close = Here(p);
    Expect(p, "]");
    int n = kind == NK_MEMORY ? Add(p, NK_MEMORY, p.toks[static_cast<size_t>(base)], base, item)
                              : Add(p, NK_INDEX, p.toks[static_cast<size_t>(open)], open, base, item);
    Node& node = p.nodes[static_cast<size_t>(n)];
    if (kind == NK_MEMORY) node.first = base;
    node.end = close;
    return n;
}

bool IsTargetKind(const ExprParser& p, int n) {
    const Node& node = p.nodes[static_cast<size_t>(n)];
    if (node.kind == NK_ATOM) return IsWord(node.tok);
    return node.kind == NK_INDEX || node.kind == NK_MEMORY || node.kind == NK_VIEW;
}

// string ( ... ): the list is passed by its brackets; the operand rules write it.
int ParseString(ExprParser& p) {
    int at = Here(p);
    ++p.i;
    int depth = 0;
    do {
        const char* t = Peek(p);
        if (!t) {
            p.failed = true;
            return -1;
        }
        if (Is(t, "(")) ++depth;
        else if (Is(t, ")")) --depth;
        ++p.i;
    } while (depth > 0);
    int n = Add(p, NK_STRING, p.toks[static_cast<size_t>(at)], at);
    p.nodes[static_cast<size_t>(n)].end = Here(p) - 1;
    return n;
}

// A primary of method code with its suffixes: argument lists, indexes, views,
// the method of an object array element, postfix operators and an assignment.
int ParseMethodPrimary(ExprParser& p) {
    const char* tok = Peek(p);
    int at = Here(p);
    const char* next = p.i + 1 < p.toks.size() ? p.toks[p.i + 1] : nullptr;
    int n;
    if (Is(tok, "(")) {
        n = ParseParen(p);
    } else if ((Is(tok, "byte") || Is(tok, "word") || Is(tok, "long")) && Is(next, "[")) {
        ++p.i;
        n = ParseIndex(p, at, NK_MEMORY);
    } else if (Is(tok, "string") && Is(next, "(")) {
        return ParseString(p);
    } else if (Is(tok, "constant") && Is(next, "(")) {
        ++p.i;
        n = Add(p, NK_CONSTANT, tok, at, ParseParen(p));
    } else if (IsReaderAtom(tok) && !(Is(tok, "to") || Is(tok, "step") || Is(tok, "from"))) {
        ++p.i;
        n = Add(p, NK_ATOM, tok, at);
        if (IsWord(tok) && Is(Peek(p), "(")) n = ParseCall(p, n);
    } else {
        p.failed = true;
        return -1;
    }
    for (;;) {
        if (p.failed) return -1;
        const char* t = Peek(p);
        if (!t) break;
        at = Here(p);
        if (Is(t, "[")) {
            n = ParseIndex(p, n, NK_INDEX);
        } else if (Is(t, ".byte") || Is(t, ".word")) {
            ++p.i;
            n = Add(p, NK_VIEW, t, at, n);
        } else if (t[0] == '.' && IsWord(t + 1) && p.nodes[static_cast<size_t>(n)].kind == NK_INDEX) {
            ++p.i;
            n = Add(p, NK_MEMBER, t, at, n);
            if (Is(Peek(p), "(")) n = ParseCall(p, n);
        } else if (InList(t, kPostfix) && IsTargetKind(p, n)) {
            ++p.i;
            n = Add(p, NK_POSTFIX, t, at, n);
        } else if (InList(t, kAssignments) && IsTargetKind(p, n)) {
            ++p.i;
            return Add(p, NK_ASSIGN, t, at, n, ParseLevel(p, 0));
        } else if ((Is(t, "or") || Is(t, "and")) && p.i + 1 < p.toks.size() && Is(p.toks[p.i + 1], "=") &&
                   IsTargetKind(p, n)) {
            // "x or= y", "x and= y": the word operator and "=" are two tokens.
            p.i += 2;
            return Add(p, NK_ASSIGN, Is(t, "or") ? "or=" : "and=", at, n, ParseLevel(p, 0));
        } else {
            break;
        }
    }
    return n;
}

int ParsePrimary(ExprParser& p) {
    const char* tok = Peek(p);
    if (!tok) {
        p.failed = true;
        return -1;
    }
    if (p.method) return ParseMethodPrimary(p);
    int at = Here(p);
    if (Is(tok, "(")) return ParseParen(p);
    if (!IsReaderAtom(tok)) {
        p.failed = true;
        return -1;
    }
    ++p.i;
    if (IsFoldedFunction(tok) && Is(Peek(p), "(")) {
        ++p.i;
        int arg = ParseLevel(p, 0);
        Expect(p, ")");
        return Add(p, NK_FUNC, tok, at, arg);
    }
    return Add(p, NK_ATOM, tok, at);
}

int ParseUnary(ExprParser& p) {
    const char* tok = Peek(p);
    if (++p.depth > kMaxDepth) p.failed = true;
    if (p.failed) return -1;
    int at = Here(p);
    int n;
    if (tok && (InList(tok, kUnary) || (p.method && InList(tok, kMethodUnary)))) {
        ++p.i;
        n = Add(p, NK_UNARY, tok, at, ParseUnary(p));
    } else if (p.method && Is(tok, "\\")) {
        ++p.i;
        n = Add(p, NK_TRAP, tok, at, ParseUnary(p));
    } else if (Is(tok, "@")) {
        ++p.i;
        const char* name = Peek(p);
        if (!name || !IsReaderAtom(name)) {
            p.failed = true;
            return -1;
        }
        if (p.method) {
            // The operand rules write "@name"; its index follows.
            int operand = ParseMethodPrimary(p);
            n = p.failed ? -1 : Add(p, NK_ADDRESS, tok, at, operand);
        } else {
            ++p.i;
            n = Add(p, NK_ADDRESS, name, at);
        }
    } else {
        n = ParsePrimary(p);
    }
    --p.depth;
    return n;
}

int ParseLevel(ExprParser& p, int level) {
    if (p.failed) return -1;
    if (level == kLevelCount) return ParseUnary(p);
    if (level == kNotLevel) {
        if (!Is(Peek(p), "not")) return ParseLevel(p, level + 1);
        int at = Here(p);
        const char* tok = p.toks[p.i++];
        if (++p.depth > kMaxDepth) p.failed = true;
        int operand = ParseLevel(p, level);
        --p.depth;
        return Add(p, NK_UNARY, tok, at, operand);
    }
    int left = ParseLevel(p, level + 1);
    while (!p.failed && Peek(p) && InList(Peek(p), kLevels[level])) {
        int at = Here(p);
        const char* op = p.toks[p.i++];
        int right = ParseLevel(p, level + 1);
        left = Add(p, NK_BINARY, op, at, left, right);
    }
    return left;
}

}  // namespace

const OperatorEntry* OperatorRow(const char* token) {
    // The table puts every operator ahead of the shorter ones that begin it, so
    // the first row that begins a whole operator token is the token's own.
    int row = SearchOpsList(token, OpsList);
    return row >= 0 && Is(OpsList[row].text, token) ? &OpsList[row] : nullptr;
}

bool IsFoldedFunction(const char* token) { return Is(token, "float") || Is(token, "trunc") || Is(token, "round"); }

bool IsReaderAtom(const char* token) {
    unsigned char c = static_cast<unsigned char>(token[0]);
    if (Is(token, "or") || Is(token, "and") || Is(token, "not")) return false;
    // ":loop", a local label of assembly.
    bool local = c == ':' && (std::isalpha(static_cast<unsigned char>(token[1])) || token[1] == '_');
    return std::isalnum(c) || c == '_' || c == '$' || c == '%' || c == '"' || local;
}

bool IsLogicalOperator(const char* op) {
    static const char* const kLogical[] = {"<", ">", "<>", "==", "=<", "=>", "and", "or", "not", nullptr};
    return InList(op, kLogical);
}

int ParseExpression(ExprParser& p) {
    if (p.toks.empty()) return -1;
    int root = ParseLevel(p, 0);
    if (p.failed || p.i != p.toks.size()) return -1;
    return root;
}

int CppPrecedence(const char* op) {
    static const struct {
        const char* op;
        int prec;
    } kPrec[] = {{"*", 13}, {"/", 13}, {"%", 13}, {"+", 12}, {"-", 12}, {"<<", 11}, {">>", 11},
                 {"<", 9},  {">", 9},  {"<=", 9}, {">=", 9}, {"==", 8}, {"!=", 8},  {"&", 7},
                 {"^", 6},  {"|", 5},  {"&&", 4}, {"||", 3}};
    for (const auto& e : kPrec)
        if (std::strcmp(op, e.op) == 0) return e.prec;
    return 0;
}
