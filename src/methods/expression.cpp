// Method expressions written from the expression reader's tree. The reader
// (src/expressions/reader.cpp) reads a statement's expression with Spin's ranks;
// this writer decides, for every node, the C++ that computes Spin's value:
// operators C++ has are written in place, with parentheses exactly where C++
// would group otherwise; a runtime call takes its node's whole operands; a
// comparison or a logical operator used as a number gives TRUE as -1; "and" and
// "or" evaluate both operands when the right one has an effect; division by a
// divisor that may be 0 or -1 and shifts by a count that may lie outside 0..31
// go through the runtime or are masked; write-back operators and assignments
// stand anywhere in an expression.
//
// Every leaf (names, literals, brackets, memory access and views, "@", string,
// constant, the list separators of a lookup) is written by the operand rules
// (operands.cpp) at its own input position, so the leaves come out exactly as
// the token loop writes them. The tree writes every statement the reader reads
// but an operator alone on an operand that is no place, which the token loop
// keeps. A statement made of an operator and its place stores back as Spin
// does (x = - x, x = 0 for x~), naming a place that has an effect once.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "expressions/expressions.h"
#include "methods/statement.h"

namespace {

enum Context { CTX_VALUE, CTX_TEST };

// How tightly the C++ written for a node binds (higher binds tighter).
constexpr int kPrimary = 16;
constexpr int kPrefix = 15;
constexpr int kAssign = 2;

struct Writer {
    Statement& st;
    const ExprParser& p;
    int base;            // input index of the expression's first token
    std::vector<char> effect;     // by node: evaluating it has an effect
    std::vector<char> foldable;   // by node: only literals, names and operators
    std::vector<char> constant;   // by node: only literals, constants and operators
    std::vector<char> folded;     // by node: `value` holds its constant value
    std::vector<ConstValue> value;
    std::vector<char> ordered;    // by node: its operands are evaluated in Spin's order by the runtime
    bool withinFolded = false;  // inside a node already folded: its parts are not folded again
    int unused = -1;     // the root of a statement whose value nobody uses
    Writer(Statement& s, const ExprParser& parser, int first) : st(s), p(parser), base(first) {}
    const Node& N(int n) const { return p.nodes[static_cast<size_t>(n)]; }
};

bool Same(const char* a, const char* b) { return StrCompNoCase(a, b) == 0; }

void Put(Writer& w, const char* text) {
    Emit(w.st, text);
}

// The operand rules write the input token at `at` (they may take more tokens).
void Leaf(Writer& w, int at) {
    w.st.i = w.base + at;
    TranslateOperand(w.st);
}

// Whether the operand rule of the token at `at` took the tokens behind it as
// well (as the string constructor takes its list): then they are written.
bool Consumed(const Writer& w, int at) { return w.st.i > w.base + at; }

// C++ ranks of the operators written in place; anything else binds as a primary.
int CppRank(const char* op) {
    int rank = CppPrecedence(op);
    return rank ? rank : kPrimary;
}

// The C++ spelling of an operator written in place.
const char* InPlace(const char* tok) {
    const OperatorEntry* row = OperatorRow(tok);
    return row && row->replacement ? row->replacement : tok;
}

bool IsCall(const char* tok, int kind) {
    const OperatorEntry* row = OperatorRow(tok);
    return row && row->kind == kind;
}

bool IsAndOr(const char* tok) { return Same(tok, "and") || Same(tok, "or"); }

// The constant value of a node's tokens, when they fold: evaluated once per node,
// and only for nodes made of literals, names and operators.
ConstValue Folded(Writer& w, int n) {
    size_t k = static_cast<size_t>(n);
    if (!w.foldable[k]) return ConstValue();
    if (!w.folded[k]) {
        const Node& node = w.N(n);
        TokenView view;
        for (int j = node.first; j <= node.last; ++j) view.push_back(w.p.toks[static_cast<size_t>(j)]);
        w.value[k] = EvaluateValue(w.st.t, view);
        w.folded[k] = 1;
    }
    return w.value[k];
}

// A divisor that C++ divides by as Spin does: a constant other than 0 and -1.
bool SafeDivisor(Writer& w, int n) {
    ConstValue v = Folded(w, n);
    return v.ok && !v.isFloat && v.i != 0 && v.i != -1;
}

bool SafeCount(Writer& w, int n) {
    ConstValue v = Folded(w, n);
    return v.ok && !v.isFloat && v.i >= 0 && v.i <= 31;
}

// Whether evaluating a node has an effect: a call, an assignment, a write-back
// operator, a random step, a trap; a bare method name is a call too. Known for
// every node at once, children before parents, so the writer asks in one step.
bool HasEffect(const Writer& w, int n) { return n >= 0 && w.effect[static_cast<size_t>(n)]; }
void Classify(Writer& w) {
    size_t count = w.p.nodes.size();
    w.effect.assign(count, 0);
    w.foldable.assign(count, 0);
    w.constant.assign(count, 0);
    w.folded.assign(count, 0);
    w.value.assign(count, ConstValue());
    for (size_t n = 0; n < count; ++n) {
        const Node& node = w.p.nodes[n];
        bool effect = false, foldable = false;
        switch (node.kind) {
        case NK_CALL: case NK_ASSIGN: case NK_POSTFIX: case NK_TRAP: case NK_MEMBER: effect = true; break;
        case NK_UNARY:
            effect = Same(node.tok, "++") || Same(node.tok, "--") || Same(node.tok, "?") || Same(node.tok, "~") ||
                     Same(node.tok, "~~");
            foldable = !effect && !Same(node.tok, "@@");
            break;
        case NK_ATOM: {
            int sym = FindSymbol(w.st.t.syms, node.tok);
            bool member = std::isalpha(static_cast<unsigned char>(node.tok[0])) && std::strchr(node.tok, '.');
            effect = GetSymbolType(w.st.t.syms, sym) == SYM_METHOD || member;
            foldable = !effect;
            break;
        }
        case NK_PAREN: case NK_BINARY: foldable = true; break;
        default: break;
        }
        // A name or literal is a constant when it has a value alone; an operator
        // node when its operands are constants.
        bool constant = foldable && (node.kind != NK_ATOM || EvaluateValue(w.st.t, {node.tok}).ok);
        // The reference compiler leaves "^^" outside constant() to the chip,
        // which takes the unsigned root at run time: of a negative value
        // (^^-4 is 65535) that is not constant()'s fold.
        if (constant && node.kind == NK_UNARY && Same(node.tok, "^^")) {
            ConstValue v = Folded(w, node.a);
            constant = v.ok && !v.isFloat && v.i >= 0;
        }
        for (int child : {node.a, node.b}) {
            if (child < 0) continue;
            effect = effect || w.effect[static_cast<size_t>(child)];
            foldable = foldable && w.foldable[static_cast<size_t>(child)];
            constant = constant && w.constant[static_cast<size_t>(child)];
        }
        w.effect[n] = effect;
        w.foldable[n] = foldable;
        w.constant[n] = constant && foldable;
    }
}

// What evaluating a node touches, to tell whether two operands that C++ leaves
// unsequenced could see each other's effects. The names are kept up to a few
// per node; a node with more counts as reading or writing every variable,
// which only ever asks for the ordered form where it was not needed.
constexpr int kNames = 8;
struct Names {
    int count = 0;
    bool many = false;  // more than kNames: `name` holds the first ones
    const char* name[kNames];
    bool Holds(const char* tok) const {
        for (int k = 0; k < count; ++k)
            if (Same(name[k], tok)) return true;
        return false;
    }
    void Add(const char* tok) {
        if (Holds(tok)) return;
        if (count == kNames) many = true;
        else name[count++] = tok;
    }
    void Merge(const Names& from) {
        many |= from.many;
        for (int k = 0; k < from.count; ++k) Add(from.name[k]);
    }
};

struct Uses {
    bool call = false;         // a call: it may read and change anything
    bool write = false;        // stores into a variable or memory
    bool memoryWrite = false;  // stores through memory (byte[p], a view)
    bool memory = false;       // reads or writes memory (it may alias any variable)
    bool read = false;         // reads a variable
    bool shared = false;       // reads a variable a call or an address can reach (not a method's own local)
    bool sharedWrite = false;  // stores into such a variable or memory
    Names names, written;
    // Stores that C++ writes as operators (x ++, x = y), outside any call: g++
    // warns of them beside another use of the variable even where C++ orders
    // the two (arr[i ++] = i).
    Names bare;
};

void Merge(Uses& into, const Uses& from) {
    into.bare.Merge(from.bare);
    into.call |= from.call;
    into.write |= from.write;
    into.memoryWrite |= from.memoryWrite;
    into.memory |= from.memory;
    into.read |= from.read;
    into.shared |= from.shared;
    into.sharedWrite |= from.sharedWrite;
    into.names.Merge(from.names);
    into.written.Merge(from.written);
}

// Whether one of the kept names of `stores` is one that `b` names.
bool NamedBy(const Names& stores, const Uses& b) {
    for (int k = 0; k < stores.count; ++k)
        if (b.names.Holds(stores.name[k])) return true;
    return false;
}

// Whether `a` stores with a C++ operator into a variable `b` names.
bool BareStoreNamed(const Uses& a, const Uses& b) {
    if ((a.bare.many && b.read) || (a.bare.count > 0 && b.names.many)) return true;
    return NamedBy(a.bare, b);
}

// Whether `a` stores into a variable that `b` names (g++ warns of such a pair
// even where C++ orders it, as in arr[i++] = i).
bool StoresNamed(const Uses& a, const Uses& b) {
    if (!a.write) return false;
    if ((a.written.many && b.read) || b.names.many) return true;
    return NamedBy(a.written, b);
}

// Whether `a` writes something `b` reads or writes.
// A call reaches every variable but a method's own locals (unless their
// addresses are taken), and so does memory.
bool Disturbs(const Uses& a, const Uses& b) {
    if (a.call && (b.shared || b.memory || b.call || b.sharedWrite)) return true;
    if (!a.write) return false;
    if (a.sharedWrite && (b.call || b.memory)) return true;
    if (a.memoryWrite && b.shared) return true;
    return StoresNamed(a, b);
}

// Two operands whose order of evaluation matters.
bool Interfere(const Uses& a, const Uses& b) { return Disturbs(a, b) || Disturbs(b, a); }

// A local or parameter of a method that keeps them as plain C++ locals, or
// its result: no call and no address reaches it.
bool IsOwnLocal(const Writer& w, const char* tok) {
    const MethodState& m = w.st.t.method;
    size_t header = static_cast<size_t>(m.header) - 1;
    if (m.header < 1 || (header < m.framed.size() && m.framed[header])) return false;
    return Same(tok, "result") || GetSymbolType(w.st.t.syms, FindSymbol(w.st.t.syms, tok)) == SYM_LOCAL;
}

// The node under a target's indexes, views and brackets: its variable's name,
// or memory access.
int TargetBase(const Writer& w, int n) {
    while (n >= 0 && (w.N(n).kind == NK_INDEX || w.N(n).kind == NK_VIEW || w.N(n).kind == NK_PAREN)) n = w.N(n).a;
    return n;
}

// The variable a store into the target node `n` changes.
void StoreInto(Uses& u, const Writer& w, int n) {
    u.write = true;
    n = TargetBase(w, n);
    if (n >= 0 && w.N(n).kind == NK_ATOM) {
        u.written.Add(w.N(n).tok);
        if (!IsOwnLocal(w, w.N(n).tok)) u.sharedWrite = true;
    } else {
        u.memoryWrite = true;
        u.memory = true;
        u.sharedWrite = true;
    }
}

bool IsAndOr(const char* tok);
bool IsTarget(const Writer& w, int n);
enum AssignForm { AF_IN_PLACE, AF_DIVIDE, AF_SHIFT, AF_CALL, AF_COMPARE, AF_LOGIC };
AssignForm FormOf(Writer& w, const Node& node);
bool NarrowValue(const Writer& w, int n);
void BareStore(Uses& u, const Writer& w, int n);
int Rank(Writer& w, int n, Context cx);

// A call of a method written in Spin (of this object or a used one): its
// arguments are copied into C++ longs in order when the order matters. A name
// is one when evaluating it alone has an effect (see Classify).
bool IsMethodCall(const Writer& w, int callee) {
    int kind = w.N(callee).kind;
    return kind == NK_MEMBER || (kind == NK_ATOM && HasEffect(w, callee));
}

// Built-ins that compute a value from their arguments and nothing else.
bool IsPureFunction(const Node& callee) {
    if (callee.kind != NK_ATOM) return false;
    static const char* const kPure[] = {"lookup", "lookupz", "lookdown", "lookdownz", "strsize", "strcomp"};
    for (const char* name : kPure)
        if (Same(callee.tok, name)) return true;
    return IsFoldedFunction(callee.tok);
}

// The fills and moves: plain C++ calls, whose arguments C++ leaves unsequenced.
bool IsFillOrMove(const Node& callee) {
    if (callee.kind != NK_ATOM) return false;
    static const char* const kFills[] = {"bytefill", "wordfill", "longfill", "bytemove", "wordmove", "longmove"};
    for (const char* name : kFills)
        if (Same(callee.tok, name)) return true;
    return false;
}

bool IsLookupList(const Node& callee) {
    if (callee.kind != NK_ATOM) return false;
    static const char* const kLists[] = {"lookup", "lookupz", "lookdown", "lookdownz"};
    for (const char* name : kLists)
        if (Same(callee.tok, name)) return true;
    return false;
}

bool IsStringFunction(const Node& callee) { return Same(callee.tok, "strsize") || Same(callee.tok, "strcomp"); }

// A binary operator whose C++ form leaves its operands unsequenced ("<<",
// "&&", "||" and the braced list of "and"/"or" are evaluated left to right).
bool Unsequenced(const Node& node) {
    return node.kind == NK_BINARY && !IsAndOr(node.tok) && !Same(node.tok, "<<");
}

// The uses of every node, children before parents, and the nodes whose
// operands (or arguments) must be evaluated left to right as Spin does because
// one has an effect another could see.
void Sequence(Writer& w) {
    size_t count = w.p.nodes.size();
    std::vector<Uses> uses(count);
    w.ordered.assign(count, 0);
    for (size_t n = 0; n < count; ++n) {
        const Node& node = w.p.nodes[n];
        Uses& u = uses[n];
        for (int child : {node.a, node.b})
            if (child >= 0) Merge(u, uses[static_cast<size_t>(child)]);
        switch (node.kind) {
        case NK_ATOM: {
            if (!std::isalpha(static_cast<unsigned char>(node.tok[0])) && node.tok[0] != '_') break;
            int sym = FindSymbol(w.st.t.syms, node.tok);
            if (GetSymbolType(w.st.t.syms, sym) == SYM_CONST) break;
            if (w.effect[n]) u.call = true;  // a method named bare, or a member of a used object
            u.read = true;
            if (!IsOwnLocal(w, node.tok)) u.shared = true;
            u.names.Add(node.tok);
            break;
        }
        case NK_STRING: case NK_CONSTANT: u = Uses(); break;
        case NK_CALL: {
            u.call = !IsPureFunction(w.N(node.a));
            if (!u.call && IsStringFunction(w.N(node.a))) u.memory = true;  // reads the strings
            Uses before;
            bool first = true;
            for (int k = node.b; k >= 0; k = w.N(k).next) {
                const Uses& arg = uses[static_cast<size_t>(k)];
                if (!first && Interfere(before, arg)) w.ordered[n] = 1;
                if (k != node.b) Merge(u, arg);
                Merge(before, arg);
                first = false;
            }
            if (w.ordered[n] && (!(IsMethodCall(w, node.a) || IsFillOrMove(w.N(node.a))) ||
                                 w.st.cogArg[static_cast<size_t>(w.base + node.first)]))
                w.ordered[n] = 0;
            break;
        }
        case NK_MEMBER: case NK_TRAP: u.call = true; break;
        case NK_MEMORY: case NK_VIEW: u.memory = true; break;
        case NK_ASSIGN: {
            // C++ computes the value of an assignment first, then its target, as
            // Spin does; a call form takes the target and the value unordered.
            const Uses& target = uses[static_cast<size_t>(node.a)];
            const Uses& value = uses[static_cast<size_t>(node.b)];
            AssignForm form = FormOf(w, node);
            bool inPlace = (form == AF_IN_PLACE || form == AF_SHIFT) && !NarrowValue(w, static_cast<int>(n));
            if (inPlace ? BareStoreNamed(target, value) || BareStoreNamed(value, target) : Interfere(target, value))
                w.ordered[n] = 1;
            StoreInto(u, w, node.a);
            if (!w.ordered[n]) BareStore(u, w, node.a);
            break;
        }
        case NK_POSTFIX:
            StoreInto(u, w, node.a);
            if (Same(node.tok, "++") || Same(node.tok, "--")) BareStore(u, w, node.a);
            break;
        case NK_UNARY:
            if (w.effect[n] && IsTarget(w, node.a)) StoreInto(u, w, node.a);
            if (Same(node.tok, "++") || Same(node.tok, "--")) BareStore(u, w, node.a);
            break;
        case NK_BINARY:
            if (Unsequenced(node) && Interfere(uses[static_cast<size_t>(node.a)], uses[static_cast<size_t>(node.b)]))
                w.ordered[n] = 1;
            break;
        default: break;
        }
        // Stores inside a call (a method, a runtime function, a lambda) draw no warning.
        bool call = node.kind == NK_CALL || node.kind == NK_TRAP || node.kind == NK_MEMBER ||
                    ((node.kind == NK_BINARY || node.kind == NK_UNARY || node.kind == NK_ASSIGN) &&
                     Rank(w, static_cast<int>(n), CTX_VALUE) == kPrimary);
        if (call) {
            u.bare = Names();
        }
    }
}

bool Ordered(const Writer& w, int n) { return w.ordered[static_cast<size_t>(n)] != 0; }

// The variable of the target `n`, stored by a C++ operator.
void BareStore(Uses& u, const Writer& w, int n) {
    n = TargetBase(w, n);
    if (n >= 0 && w.N(n).kind == NK_ATOM) u.bare.Add(w.N(n).tok);
}

bool IsTarget(const Writer& w, int n) {
    int kind = w.N(n).kind;
    return kind == NK_ATOM || kind == NK_INDEX || kind == NK_MEMORY || kind == NK_VIEW;
}

// A place that keeps fewer than 32 bits: a byte or word variable, DAT label or
// element, byte[...] and word[...], a .byte or .word view, a register's bit
// field (outa[7..0]).
bool IsNarrow(const Writer& w, int n) {
    const Node& node = w.N(n);
    switch (node.kind) {
    case NK_VIEW: return !Same(node.tok, ".long");
    case NK_MEMORY: return !Same(node.tok, "long");
    case NK_INDEX: return w.N(node.b).kind == NK_RANGE || IsNarrow(w, node.a);
    case NK_ATOM: {
        int sym = FindSymbol(w.st.t.syms, node.tok);
        int type = GetSymbolType(w.st.t.syms, sym);
        if (type != SYM_VAR && type != SYM_DAT) return false;
        int size = w.st.t.syms.symbol[static_cast<size_t>(sym)].size;
        return size == 0 || size == 1;
    }
    default: return false;
    }
}

// An assignment whose value is used and whose target keeps fewer than 32 bits:
// Spin's value is the 32 bits before they are stored, which C++'s "=" and "+="
// do not give.
bool NarrowValue(const Writer& w, int n) {
    const Node& node = w.N(n);
    return n != w.unused && node.kind == NK_ASSIGN && IsNarrow(w, node.a);
}

AssignForm FormOf(Writer& w, const Node& node) {
    const char* t = node.tok;
    if (Same(t, "or=") || Same(t, "and=")) return AF_LOGIC;
    if (Same(t, "/=") || Same(t, "//=")) return SafeDivisor(w, node.b) ? AF_IN_PLACE : AF_DIVIDE;
    if (Same(t, "<<=") || Same(t, "~>=")) return SafeCount(w, node.b) ? AF_IN_PLACE : AF_SHIFT;
    const OperatorEntry* row = OperatorRow(t);
    if (row && row->kind == OPK_ASSIGN_CALL) return AF_CALL;
    if (row && row->kind == OPK_ASSIGN_COMPARE) return AF_COMPARE;
    if (Same(t, "<=") || Same(t, ">=")) return AF_COMPARE;
    return AF_IN_PLACE;
}

// The C++ comparison of a compare-assign form.
const char* CompareOf(const char* t) {
    if (Same(t, "<=")) return "<";
    if (Same(t, ">=")) return ">";
    return OperatorRow(t)->replacement;
}


int Rank(Writer& w, int n, Context cx) {
    const Node& node = w.N(n);
    switch (node.kind) {
    case NK_ADDRESS: return kPrefix;
    case NK_UNARY:
        if (IsCall(node.tok, OPK_UNARY_CALL) || Same(node.tok, "?")) return kPrimary;
        return kPrefix;
    case NK_BINARY:
        if (Ordered(w, n) || IsCall(node.tok, OPK_BINARY_CALL)) return kPrimary;
        if (IsAndOr(node.tok) && HasEffect(w, node.b)) return kPrimary;
        if (IsLogicalOperator(node.tok) && cx == CTX_VALUE) return kPrefix;
        if ((Same(node.tok, "/") || Same(node.tok, "//")) && !SafeDivisor(w, node.b)) return kPrimary;
        return CppRank(InPlace(node.tok));
    case NK_ASSIGN: {
        if (Ordered(w, n)) return kPrimary;
        AssignForm form = FormOf(w, node);
        return form == AF_IN_PLACE || form == AF_SHIFT || !HasEffect(w, node.a) ? kAssign : kPrimary;
    }
    default: return kPrimary;
    }
}

void Write(Writer& w, int n, Context cx, int outer, bool right);
void WriteNode(Writer& w, int n, Context cx, int outer, bool right);

void Value(Writer& w, int n, int outer = 0, bool right = false) { Write(w, n, CTX_VALUE, outer, right); }

// An operand of a runtime call: a whole expression.
void Argument(Writer& w, int n) { Value(w, n); }

void Call2(Writer& w, const char* name, int a, int b) {
    Put(w, name);
    Put(w, "(");
    Argument(w, a);
    Put(w, ",");
    Argument(w, b);
    Put(w, ")");
}

void Call1(Writer& w, const char* name, int a) {
    Put(w, name);
    Put(w, "(");
    Argument(w, a);
    Put(w, ")");
}

// "-(" ... ")": a C++ truth value (1) as Spin's TRUE (-1).
void OpenTruth(Writer& w) {
    Put(w, "-");
    Put(w, "(");
}

// The runtime function that applies a binary operator to two values.
const char* OperatorFunction(const char* t) {
    static const struct {
        const char* op;
        const char* function;
    } kFunctions[] = {{"+", "SPIN_ADD"},    {"-", "SPIN_SUB"},   {"*", "SPIN_MUL"},   {"&", "SPIN_BITAND"},
                      {"|", "SPIN_BITOR"},  {"^", "SPIN_BITXOR"}, {"/", "SPIN_DIV"},  {"//", "SPIN_MOD"},
                      {"==", "SPIN_EQ"},    {"<>", "SPIN_NE"},   {"<", "SPIN_LT"},    {">", "SPIN_GT"},
                      {"=<", "SPIN_LE"},    {"=>", "SPIN_GE"},   {"and", "SPIN_AND"}, {"or", "SPIN_OR"},
                      {"<<", "SPIN_SHL"}};
    for (const auto& f : kFunctions)
        if (std::strcmp(t, f.op) == 0) return f.function;
    return OperatorRow(t)->replacement;  // a runtime operator: SHR, ROL, LIM_MAX, ...
}

// The runtime function of an assignment form's operation (a division, a call
// form, a comparison): that of its operator without the "=".
const char* AssignFunction(const char* t) {
    std::string op(t, std::strlen(t) - 1);
    return OperatorFunction(op.c_str());
}

// Operands evaluated left to right: SPIN_SEQ(SPIN_ADD, { x, x ++ }) evaluates
// the braced list in order, then applies the operator to the two values.
void SequencedBinary(Writer& w, const Node& node) {
    Put(w, "SPIN_SEQ");
    Put(w, "(");
    Put(w, OperatorFunction(node.tok));
    Put(w, ",");
    Put(w, "{");
    Argument(w, node.a);
    Put(w, ",");
    Argument(w, node.b);
    Put(w, "}");
    Put(w, ")");
}

void WriteBinary(Writer& w, int n, Context cx) {
    const Node& node = w.N(n);
    const char* t = node.tok;
    if (Ordered(w, n)) {
        SequencedBinary(w, node);
        return;
    }
    if (IsCall(t, OPK_BINARY_CALL)) {
        Call2(w, OperatorRow(t)->replacement, node.a, node.b);
        return;
    }
    if (IsAndOr(t) && HasEffect(w, node.b)) {
        Put(w, Same(t, "and") ? "SPIN_AND" : "SPIN_OR");
        Put(w, "(");
        Put(w, "{");
        Write(w, node.a, CTX_TEST, 0, false);
        Put(w, ",");
        Write(w, node.b, CTX_TEST, 0, false);
        Put(w, "}");
        Put(w, ")");
        return;
    }
    if ((Same(t, "/") || Same(t, "//")) && !SafeDivisor(w, node.b)) {
        Call2(w, Same(t, "/") ? "SPIN_DIV" : "SPIN_MOD", node.a, node.b);
        return;
    }
    bool truth = IsLogicalOperator(t) && cx == CTX_VALUE;
    if (truth) OpenTruth(w);
    Context inner = IsAndOr(t) ? CTX_TEST : CTX_VALUE;
    const char* op = InPlace(t);
    int rank = CppRank(op);
    Write(w, node.a, inner, rank, false);
    Put(w, op);
    if (Same(t, "<<") && !SafeCount(w, node.b)) {
        // Spin takes the count's low 5 bits.
        Put(w, "(");
        Value(w, node.b, CppRank("&"), false);
        Put(w, "&");
        Put(w, "31");
        Put(w, ")");
    } else {
        Write(w, node.b, inner, rank, true);
    }
    if (truth) Put(w, ")");
}

void WriteUnary(Writer& w, int n, Context cx) {
    const Node& node = w.N(n);
    const char* t = node.tok;
    if ((Same(t, "~") || Same(t, "~~")) && IsTarget(w, node.a)) {
        // Inside an expression the sign-extended value is stored back.
        Call1(w, Same(t, "~") ? "SEXB_SET" : "SEXW_SET", node.a);
        return;
    }
    if (IsCall(t, OPK_UNARY_CALL)) {
        Call1(w, OperatorRow(t)->replacement, node.a);
        return;
    }
    if (Same(t, "?")) {
        Call1(w, "RAND_FWD", node.a);
        return;
    }
    if (Same(t, "@@")) {
        // The object's base plus the offset, as the token loop writes it.
        for (const char* text : {"(", "spin_base", "+", "("}) Put(w, text);
        Value(w, node.a);
        Put(w, ")");
        Put(w, ")");
        return;
    }
    if (Same(t, "not")) {
        bool truth = cx == CTX_VALUE;
        if (truth) OpenTruth(w);
        Put(w, "!");
        Write(w, node.a, CTX_TEST, kPrefix, false);
        if (truth) Put(w, ")");
        return;
    }
    std::string folded;  // "-1.0": one value, as the token loop writes it
    if (Same(t, "-") && w.N(node.a).kind == NK_ATOM && FoldNegatedFloat(w.st.t, w.N(node.a).tok, folded)) {
        Put(w, CopyString(w.st.t.syms, folded));
        return;
    }
    Put(w, InPlace(t));
    Write(w, node.a, CTX_VALUE, kPrefix, false);
}

// The suffixes of the operand behind "@", whose name the address rule writes.
void AddressSuffixes(Writer& w, int n) {
    const Node& node = w.N(n);
    if (node.kind == NK_ATOM) return;
    AddressSuffixes(w, node.a);
    if (node.kind == NK_INDEX) {
        Leaf(w, node.at);
        Value(w, node.b);
        Leaf(w, node.end);
    } else {
        Leaf(w, node.at);  // a member or a view
    }
}

// The ")" the address rule owes behind its operand's index (ADDR(&d0[i])):
// the token loop writes them when it gets there, the tree here.
void CloseOwed(Writer& w, int at) {
    EmitOwed(w.st, w.base + at);
}

// "\\bytefill(...)": a built-in's call, which the trap leaves as it is.
bool TrapsBuiltin(const Writer& w, const Node& trap) {
    const Node& call = w.N(trap.a);
    return call.kind == NK_CALL && w.N(call.a).kind == NK_ATOM && BuiltinSpelling(w.N(call.a).tok);
}

bool AddressOfName(const Writer& w, int n) {
    const Node& node = w.N(n);
    if (node.kind == NK_ATOM) return true;
    return (node.kind == NK_INDEX || node.kind == NK_MEMBER) && AddressOfName(w, node.a);
}

void WriteArguments(Writer& w, const Node& call) {
    Leaf(w, call.at);  // "("
    for (int k = call.b; k >= 0; k = w.N(k).next) {
        const Node& arg = w.N(k);
        bool cog = w.st.cogArg[static_cast<size_t>(w.base + arg.first)];
        if (cog) {
            Put(w, "SPIN_COG");
            Put(w, "(");
        }
        Value(w, k);
        if (cog) Put(w, ")");
        StackBytes(w.st, w.base + arg.sep);
        Leaf(w, arg.sep);  // ",", ":" or the ")"
    }
    if (call.b < 0) Leaf(w, call.end);
}

// A method call whose arguments must be evaluated left to right, written as a
// lambda that copies them into int32_t values in order and then calls:
// [&] { int32_t spin_arg0 = x ++; int32_t spin_arg1 = x ++; return f(spin_arg0, spin_arg1); }()
void SequencedCall(Writer& w, const Node& call) {
    std::vector<const char*> names;
    for (int k = call.b; k >= 0; k = w.N(k).next) {
        const char* name = CopyString(w.st.t.syms, "spin_arg" + std::to_string(names.size()));
        names.push_back(name);
    }
    Put(w, "[&]");
    Put(w, "{");
    size_t j = 0;
    for (int k = call.b; k >= 0; k = w.N(k).next) {
        Put(w, "int32_t");
        Put(w, names[j++]);
        Put(w, "=");
        Value(w, k);
        Put(w, ";");
    }
    Put(w, "return");
    Value(w, call.a, kPrimary);
    Put(w, "(");
    for (j = 0; j < names.size(); ++j) {
        if (j > 0) Put(w, ",");
        Put(w, names[j]);
    }
    Put(w, ")");
    Put(w, ";");
    Put(w, "}()");
}

// A lookup list whose items have effects: lookup_each(i, [&] { return x ++; }, ...)
// calls the items in order up to the match, as the chip evaluates them.
bool LazyList(const Writer& w, const Node& call) {
    if (!IsLookupList(w.N(call.a)) || call.b < 0) return false;
    for (int k = w.N(call.b).next; k >= 0; k = w.N(k).next)
        if (HasEffect(w, k)) return true;
    return false;
}

void WriteLazyList(Writer& w, const Node& call) {
    Put(w, CopyString(w.st.t.syms, std::string(w.N(call.a).tok) + "_each"));
    Leaf(w, call.at);  // "("
    for (int k = call.b; k >= 0; k = w.N(k).next) {
        bool item = k != call.b;
        if (item) {
            Put(w, "[&]");
            Put(w, "{");
            Put(w, "return");
        }
        Value(w, k);
        if (item) {
            Put(w, ";");
            Put(w, "}");
        }
        Leaf(w, w.N(k).sep);  // ",", ":" or the ")"
    }
}

// The copy form of an assignment that C++ has no operator for: the target is
// written twice (x = SHR ( x , ( y ) ), x = - ( x == y )), the right side in
// brackets when it is more than one token. The second copy repeats the written
// tokens: the operand rules edit some input tokens in place (a hexadecimal
// literal), so they write each token once.
void CopyForm(Writer& w, const Node& node, AssignForm form) {
    bool wrap = w.N(node.b).first < node.last;
    int from = w.st.size();
    Value(w, node.a, kPrimary);
    OutList target = Slice(w.st, from);
    Put(w, "=");
    if (form == AF_LOGIC) {
        // x := x or y, where neither side has an effect (else SPIN_ASSIGN).
        bool isOr = Same(node.tok, "or=");
        Put(w, "-");
        Put(w, "(");
        for (const char* tok : target) Put(w, tok);
        Put(w, isOr ? "||" : "&&");
        Write(w, node.b, CTX_TEST, CppRank(isOr ? "||" : "&&"), true);
        Put(w, ")");
        return;
    }
    if (form == AF_COMPARE) {
        Put(w, "-");
        Put(w, "(");
        for (const char* tok : target) Put(w, tok);
        Put(w, CompareOf(node.tok));
        if (wrap) Put(w, "(");
        Value(w, node.b, wrap ? 0 : CppRank("=="), true);
        if (wrap) Put(w, ")");
        Put(w, ")");
        return;
    }
    Put(w, AssignFunction(node.tok));
    Put(w, "(");
    for (const char* tok : target) Put(w, tok);
    Put(w, ",");
    if (wrap) Put(w, "(");
    Value(w, node.b);
    if (wrap) Put(w, ")");
    Put(w, ")");
}

// name ( target , value ): the value is a written name.
void Call1Value(Writer& w, const char* name, int a, const char* value) {
    Put(w, name);
    Put(w, "(");
    Argument(w, a);
    Put(w, ",");
    Put(w, value);
    Put(w, ")");
}

// SPIN_ASSIGN(target, op, value): the value is the right side, or `value`.
void AssignCall(Writer& w, const Node& node, const char* value) {
    Put(w, "SPIN_ASSIGN");
    Put(w, "(");
    Value(w, node.a);
    Put(w, ",");
    Put(w, AssignFunction(node.tok));
    Put(w, ",");
    if (value) Put(w, value);
    else Value(w, node.b);
    Put(w, ")");
}

// An assignment whose target and value must be evaluated in Spin's order, the
// value first: a lambda that copies the value into an int32_t, then stores it:
// [&]() -> int32_t { int32_t spin_value = i; return arr[i ++] = spin_value; }().
// A call form on a variable is SPIN_ASSIGN(x, SHR, value), which reads x last.
void SequencedAssign(Writer& w, int n, AssignForm form) {
    const Node& node = w.N(n);
    if (form != AF_IN_PLACE && form != AF_SHIFT && w.N(node.a).kind == NK_ATOM) {
        // A variable named once is read by SPIN_ASSIGN after the value is computed.
        AssignCall(w, node, nullptr);
        return;
    }
    Put(w, "[&]()");
    Put(w, "->");
    Put(w, "int32_t");
    Put(w, "{");
    Put(w, "int32_t");
    Put(w, "spin_value");
    Put(w, "=");
    Value(w, node.b);
    Put(w, ";");
    Put(w, "return");
    bool narrow = NarrowValue(w, n);
    if (narrow && Same(node.tok, ":=")) {
        Call1Value(w, "SPIN_STORE", node.a, "spin_value");
    } else if (!narrow && (form == AF_IN_PLACE || form == AF_SHIFT)) {
        Value(w, node.a, kPrimary);
        Put(w, InPlace(node.tok));
        if (form == AF_SHIFT) {
            Put(w, "(");
            Put(w, "spin_value");
            Put(w, "&");
            Put(w, "31");
            Put(w, ")");
        } else {
            Put(w, "spin_value");
        }
    } else {
        AssignCall(w, node, "spin_value");
    }
    Put(w, ";");
    Put(w, "}()");
}

void WriteAssign(Writer& w, int n) {
    const Node& node = w.N(n);
    AssignForm form = FormOf(w, node);
    if (Ordered(w, n)) {
        SequencedAssign(w, n, form);
        return;
    }
    if (NarrowValue(w, n)) {
        // The value before it is stored truncated: SPIN_STORE(b, v), SPIN_ASSIGN(w, SPIN_ADD, v).
        if (Same(node.tok, ":=")) Call2(w, "SPIN_STORE", node.a, node.b);
        else AssignCall(w, node, nullptr);
        return;
    }
    if (form == AF_LOGIC && (HasEffect(w, node.a) || HasEffect(w, node.b))) {
        // The right side first, then the target is read, as on the chip; the
        // target is named once.
        AssignCall(w, node, nullptr);
        return;
    }
    switch (form) {
    case AF_IN_PLACE:
        Value(w, node.a, kPrimary);
        Put(w, InPlace(node.tok));
        Value(w, node.b, kAssign, true);
        return;
    case AF_SHIFT:
        Value(w, node.a, kPrimary);
        Put(w, InPlace(node.tok));
        Put(w, "(");
        Value(w, node.b, CppRank("&"));
        Put(w, "&");
        Put(w, "31");
        Put(w, ")");
        return;
    default:
        if (form == AF_LOGIC || !HasEffect(w, node.a)) {
            CopyForm(w, node, form);
            return;
        }
        // A target with an effect is named once.
        AssignCall(w, node, nullptr);
        return;
    }
}

// A constant operation whose 32-bit value wraps (posx + 1, $1234_5678 * $9ABC)
// is written as Spin's folded value: C++ ints would overflow. Only the
// outermost constant node is evaluated, so that each token is read once.
bool WriteWrapped(Writer& w, int n) {
    int kind = w.N(n).kind;
    if (w.withinFolded || (kind != NK_BINARY && kind != NK_UNARY && kind != NK_PAREN) || !w.constant[static_cast<size_t>(n)])
        return false;
    ConstValue v = Folded(w, n);
    if (!v.ok || v.isFloat || !v.wraps) return false;
    Put(w, CopyString(w.st.t.syms, IntText(v.i)));
    return true;
}

void Write(Writer& w, int n, Context cx, int outer, bool right) {
    if (WriteWrapped(w, n)) return;
    bool outermost = !w.withinFolded && w.constant[static_cast<size_t>(n)];
    if (outermost) w.withinFolded = true;
    WriteNode(w, n, cx, outer, right);
    if (outermost) w.withinFolded = false;
}

void WriteNode(Writer& w, int n, Context cx, int outer, bool right) {
    const Node& node = w.N(n);
    int rank = Rank(w, n, cx);
    bool paren = rank < outer || (rank == outer && right && rank != kAssign);
    if (paren) {
        Put(w, "(");
    }
    switch (node.kind) {
    case NK_ATOM:
    case NK_STRING: Leaf(w, node.at); break;
    case NK_PAREN:
        Leaf(w, node.at);
        Write(w, node.a, cx, 0, false);
        Leaf(w, node.end);
        break;
    case NK_CONSTANT:
        Leaf(w, node.at);
        if (!Consumed(w, node.at)) Write(w, node.a, CTX_VALUE, 0, false);
        break;
    case NK_CALL:
        if (LazyList(w, node)) {
            WriteLazyList(w, node);
            break;
        }
        if (Ordered(w, n)) {
            SequencedCall(w, node);
            break;
        }
        Value(w, node.a, kPrimary);
        if (!Consumed(w, w.N(node.a).at)) WriteArguments(w, node);
        break;
    case NK_INDEX:
        Value(w, node.a, kPrimary);
        if (Consumed(w, node.at - 1)) break;  // the rule of the operand took its index
        Leaf(w, node.at);
        Value(w, node.b);
        Leaf(w, node.end);
        break;
    case NK_MEMORY:
        Leaf(w, node.at);  // opens BYTE ( and takes the "["
        if (Consumed(w, node.end - 1)) break;
        Value(w, node.a);
        Leaf(w, node.end);
        break;
    case NK_VIEW:
    case NK_MEMBER:
        Value(w, node.a, kPrimary);
        Leaf(w, node.at);
        break;
    case NK_RANGE: Call2(w, "spin_range", node.a, node.b); break;
    case NK_ADDRESS:
        Leaf(w, node.at);  // "ADDR", "(", "&" and the name, or "&" alone
        if (Consumed(w, node.at)) AddressSuffixes(w, node.a);
        else Value(w, node.a, kPrefix);  // the element of a view: its "&" is written
        CloseOwed(w, node.last + 1);
        break;
    case NK_TRAP:
        // A trap right in front of another traps nothing more; a built-in never aborts.
        if (TrapsBuiltin(w, node) || w.N(node.a).kind == NK_TRAP) Value(w, node.a, cx);
        else Call1(w, "SPIN_TRAP", node.a);
        break;
    case NK_POSTFIX:
        if (Same(node.tok, "~") || Same(node.tok, "~~")) {
            Call1(w, Same(node.tok, "~") ? "POST_CLEAR" : "POST_SET", node.a);
        } else if (Same(node.tok, "?")) {
            Call1(w, "RAND_REV", node.a);
        } else {
            Value(w, node.a, kPrimary);
            Put(w, node.tok);
        }
        break;
    case NK_ASSIGN: WriteAssign(w, n); break;
    case NK_UNARY: WriteUnary(w, n, cx); break;
    case NK_BINARY: WriteBinary(w, n, cx); break;
    default: break;
    }
    if (paren) Put(w, ")");
}

void WriteRoot(Writer& w, int root, Context cx) { Write(w, root, cx, 0, false); }

// A statement made of an operator and its place stores the operator's value
// back. A place without an effect is named twice, as target and operand (x = -
// x, a[1] = ~ a[1], x = SEXB(x), x = 0 for x~); the second copy repeats the
// written tokens, which the operand rules write once. A place with an effect
// (-a[i++], ++a[i~]) is evaluated once: the operators that store themselves
// write their expression form (++ a[POST_CLEAR(i)], POST_CLEAR(a[i ++])), the
// others store through a reference to the place:
// [&] (auto&& spin_v) { spin_v = - spin_v; } (a[i ++]).
void Operation(Writer& w, const char* t, const OutList& operand) {
    if (Same(t, "not")) {
        Put(w, "-");
        Put(w, "(");
        Put(w, "!");
    } else {
        Put(w, IsCall(t, OPK_UNARY_CALL) ? OperatorRow(t)->replacement : InPlace(t));
        if (IsCall(t, OPK_UNARY_CALL)) Put(w, "(");
    }
    for (const char* tok : operand) Put(w, tok);
    if (Same(t, "not") || IsCall(t, OPK_UNARY_CALL)) Put(w, ")");
}

void WriteBackStatement(Writer& w, int root) {
    const Node& node = w.N(root);
    const char* t = node.tok;
    bool once = HasEffect(w, node.a);
    if (node.kind == NK_POSTFIX && !once && (Same(t, "~") || Same(t, "~~"))) {
        Value(w, node.a, kPrimary);
        Put(w, "=");
        Put(w, Same(t, "~") ? "0" : "-1");
        return;
    }
    if (node.kind == NK_POSTFIX || Same(t, "++") || Same(t, "--") || Same(t, "?") ||
        (once && (Same(t, "~") || Same(t, "~~")))) {
        WriteRoot(w, root, CTX_TEST);
        return;
    }
    if (!once) {
        int from = w.st.size();
        Value(w, node.a, kPrimary);
        OutList target = Slice(w.st, from);
        Put(w, "=");
        Operation(w, t, target);
        return;
    }
    for (const char* text : {"[&]", "(", "auto&&", "spin_v", ")", "{", "spin_v", "="}) Put(w, text);
    Operation(w, t, {"spin_v"});
    for (const char* text : {";", "}", "("}) Put(w, text);
    Value(w, node.a);
    Put(w, ")");
}

// A statement made of an operator and a place.
bool WritesBack(const Writer& w, int root, bool plain) {
    const Node& node = w.N(root);
    return plain && (node.kind == NK_UNARY || node.kind == NK_POSTFIX) && IsTarget(w, node.a);
}

// The statement the token loop keeps: an operator alone on an operand that is
// no place (-(x)).
bool KeptByTokenLoop(const Writer& w, int root, bool plain) {
    const Node& node = w.N(root);
    return plain && (node.kind == NK_UNARY || node.kind == NK_POSTFIX) && !IsTarget(w, node.a);
}

// A ":" outside brackets: a case label's line.
bool LooksLikeLabel(const Statement& st) {
    int depth = 0;
    for (const char* tok : st.in) {
        if (tok[0] == '(' || tok[0] == '[') ++depth;
        else if (tok[0] == ')' || tok[0] == ']') --depth;
        else if (depth == 0 && std::strcmp(tok, ":") == 0) return true;
    }
    return false;
}

bool IsConditionWord(const char* t) {
    static const char* const kWords[] = {"if", "ifnot", "elseif", "elseifnot", "while", "until"};
    for (const char* k : kWords)
        if (Same(t, k)) return true;
    return false;
}

}  // namespace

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

bool PartHasEffect(Statement& st, int from, int to) {
    if (from >= to) return false;
    TokenView view(st.in.begin() + from, st.in.begin() + to);
    ExprParser p(view, true);
    int root = ParseExpression(p);
    if (root < 0) return false;
    Writer w(st, p, from);
    Classify(w);
    return HasEffect(w, root);
}

// The expression of a statement from input index `start` on, written from the
// tree. Returns false when the token loop is to write the statement: the line
// holds no expression there (a case label, a repeat-from header, "quit"), the
// statement is of a form the token loop keeps, or the reader cannot read it
// (then with a warning naming the line).
bool WriteStatementExpression(Statement& st, int start) {
    // A case label's line: the statement behind the label's ":" only.
    bool afterLabel = st.caseLabel && st.labelColon >= 0 && start == st.labelColon + 1;
    if ((st.caseLabel && !afterLabel) || st.loopState == LOOP_FROM || start >= st.count()) return false;
    bool plain = start == 0 || afterLabel;
    const char* first = st.in[plain ? static_cast<size_t>(start) : 0];
    if (plain && (Same(first, "quit") || Same(first, "next") || Same(first, "return") || Same(first, "abort")))
        return false;  // no expressions: the token loop's forms
    int end = start;
    while (end < st.count() && st.in[static_cast<size_t>(end)][0] != '\'') ++end;
    if (end == start) return false;
    TokenView view(st.in.begin() + start, st.in.begin() + end);
    ExprParser p(view, true);
    int root = ParseExpression(p);
    if (root < 0) {
        if (!afterLabel && LooksLikeLabel(st)) return false;  // a case label the block structure did not take as one
        const std::string* text = st.t.method.lineText;
        AddWarning(st.t, "expression not read, written as it stands: " + (text ? StatementText(*text) : std::string()));
        return false;
    }
    Context cx = CTX_VALUE;
    if (IsConditionWord(first) || (Same(first, "repeat") && st.count() > 1 && IsConditionWord(st.in[1])))
        cx = CTX_TEST;
    Writer w(st, p, start);
    if (plain && cx == CTX_VALUE) w.unused = root;
    Classify(w);
    Sequence(w);
    if (KeptByTokenLoop(w, root, plain)) return false;
    if (plain && w.N(root).kind != NK_ASSIGN) cx = CTX_TEST;  // a value nobody uses
    if (WritesBack(w, root, plain)) WriteBackStatement(w, root);
    else WriteRoot(w, root, cx);
    st.i = end;
    if (end < st.count()) TrailingComment(st);
    return true;
}
