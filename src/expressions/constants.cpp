// Constant expressions of the declaration passes. A CON value, a DAT element or
// a count is read by the expression reader (reader.cpp) into a small tree, which is
// both evaluated (32-bit integers or 32-bit floats, as the Spin compiler folds
// them) and written back as C++ items: literals converted, constants in their
// definition's spelling, Spin operators that C++ lacks as the runtime calls over
// the operands Spin gives them, float values (literals, float constants,
// float(), trunc() and round()) folded to their 32-bit patterns as the chip holds
// them. A value the parser does not read is converted token by token. Method
// code takes its compile-time values (float literals, constant(...) and the
// float functions) from here too: FoldConstantPrimary.
#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "expressions/expressions.h"

namespace {

bool Is(const char* token, const char* text) { return token && StrCompNoCase(token, text) == 0; }

constexpr int kMaxDepth = 200;  // constants defined through constants, as deep as the reader nests

// ---------------------------------------------------------------------------
// Evaluation.

long Sx32(uint32_t u) {
    return (u & 0x80000000u) ? -static_cast<long>(~u) - 1 : static_cast<long>(u);
}
uint32_t U32(long v) { return static_cast<uint32_t>(static_cast<unsigned long>(v)); }

ConstValue IntValue(long v) {
    ConstValue c;
    c.ok = true;
    c.i = Sx32(U32(v));
    return c;
}

ConstValue FloatValue(float f) {
    ConstValue c;
    c.ok = true;
    c.isFloat = true;
    c.f = f;
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    c.i = Sx32(bits);
    return c;
}

unsigned DigitValue(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isdigit(u)) return u - '0';
    if (std::isxdigit(u)) return static_cast<unsigned>(std::tolower(u) - 'a' + 10);
    return 99;
}

// Digits in a base, "_" passed over; false when a character is no digit of it.
// A literal beyond 32 bits (no Spin constant) keeps its low 32 bits and is wide.
bool ReadDigits(const char* p, unsigned base, ConstValue& v) {
    unsigned long long value = 0;
    bool any = false;
    bool over = false;
    for (; *p; ++p) {
        if (*p == '_') continue;
        unsigned d = DigitValue(*p);
        if (d >= base) return false;
        value = value * base + d;
        if (value > 0xFFFFFFFFull) {
            over = true;
            value &= 0xFFFFFFFFull;
        }
        any = true;
    }
    if (!any) return false;
    v = IntValue(static_cast<long>(value));
    v.wide = over || value > 0x7FFFFFFFull;
    return true;
}

bool IsFloatText(const char* token) {
    if (!std::isdigit(static_cast<unsigned char>(token[0]))) return false;
    return std::strchr(token, '.') || std::strchr(token, 'e') || std::strchr(token, 'E');
}

bool LiteralValue(const char* token, ConstValue& v) {
    char c = token[0];
    if (c == '$') return ReadDigits(token + 1, 16, v);
    if (c == '%' && token[1] == '%') return ReadDigits(token + 2, 4, v);
    if (c == '%') return ReadDigits(token + 1, 2, v);
    if (c == '"') {
        size_t len = std::strlen(token);
        if (len != 3 || token[2] != '"') return false;
        v = IntValue(static_cast<unsigned char>(token[1]));
        return true;
    }
    if (IsFloatText(token)) {
        std::string text = RemoveUnderScore(token);
        char* end = nullptr;
        float f = std::strtof(text.c_str(), &end);
        if (!end || *end || !std::isfinite(f)) return false;
        v = FloatValue(f);
        return true;
    }
    if (std::isdigit(static_cast<unsigned char>(c))) return ReadDigits(token, 10, v);
    return false;
}

// Built-in constants that a CON value may name.
bool BuiltinValue(const char* token, ConstValue& v) {
    static const struct {
        const char* name;
        long value;
    } kValues[] = {{"TRUE", -1},       {"FALSE", 0},     {"POSX", 0x7FFFFFFF}, {"NEGX", -0x7FFFFFFF - 1},
                   {"RCFAST", 0x001},  {"RCSLOW", 0x002}, {"XINPUT", 0x004},   {"XTAL1", 0x008},
                   {"XTAL2", 0x010},   {"XTAL3", 0x020},  {"PLL1X", 0x040},    {"PLL2X", 0x080},
                   {"PLL4X", 0x100},   {"PLL8X", 0x200},  {"PLL16X", 0x400}};
    if (Is(token, "PI")) {
        v = FloatValue(3.14159265f);
        return true;
    }
    for (const auto& b : kValues)
        if (Is(token, b.name)) {
            v = IntValue(b.value);
            return true;
        }
    return false;
}

struct Evaluator {
    Translation& t;
    const ExprParser& p;
    int depth = 0;
    bool truncated = false;  // the depth limit was met: the result is not final
    bool wide = false;
    bool wraps = false;
    bool dat = false;  // DAT data: labels have their places in the image
    const AsmHere* here = nullptr;  // assembly operands and DAT data: "$", local labels, registers
    std::vector<ConstValue>* values = nullptr;  // set: every evaluated node's value, by node
};

// Whether Spin's 32-bit result of an integer "+", "-", "*" (or a negation,
// with a = 0), or of NEGX / -1, differs from the exact one: the same operation
// on C++ ints overflows, which a compiler warns of or refuses in a constant
// expression.
bool Wraps(const char* op, long a, long b) {
    long long x = a, y = b, exact = 0;
    if (Is(op, "+")) exact = x + y;
    else if (Is(op, "-")) exact = x - y;
    else if (Is(op, "*")) exact = x * y;
    else if (Is(op, "/") || Is(op, "//")) exact = y == -1 ? -x : 0;  // NEGX / -1
    else return false;
    return exact < INT32_MIN || exact > INT32_MAX;
}

ConstValue EvaluateTokens(Translation& t, const TokenView& tokens, int depth, bool& truncated, bool dat = false,
                          const AsmHere* here = nullptr);

// The place of a DAT label in the image, once the DAT pass has laid it out.
const DatPlace* LabelPlace(const Translation& t, const char* name) {
    int slot = FindSymbol(t.syms, name);
    if (GetSymbolType(t.syms, slot) != SYM_DAT) return nullptr;
    auto it = t.dat.bySlot.find(slot);
    if (it == t.dat.bySlot.end()) return nullptr;
    return &t.dat.labels[it->second].second;
}

// In DAT data "@label" is the label's offset from the start of the object (its
// method and object table lies before the image) and a label named bare its
// cog address, in longs counted from the last org, as the chip's compiler
// gives them.
ConstValue LabelValue(const Evaluator& ev, const char* name, bool address) {
    const DatPlace* place = ev.dat ? LabelPlace(ev.t, name) : nullptr;
    if (!place) return ConstValue();
    return IntValue(address ? ev.t.dat.table + place->hub : place->cog >> 2);
}

// "$" and the local labels of assembly and DAT data, and the special registers.
bool HereValue(const Evaluator& ev, const char* token, ConstValue& v) {
    if (!ev.here) return false;
    long cog = -1;
    if (std::strcmp(token, "$") == 0) {
        cog = ev.here->cog;
    } else if (token[0] == ':') {
        auto it = ev.t.dat.locals.find(std::to_string(ev.here->scope) + UpperKey(token));
        if (it != ev.t.dat.locals.end()) cog = it->second;
    } else if (int reg = SpecialRegister(token); reg >= 0) {
        v = IntValue(reg);
        return true;
    }
    if (cog < 0) return false;
    v = IntValue(cog >> 2);
    return true;
}

ConstValue ConstantValue(Evaluator& ev, const char* name) {
    ConstantTable& ct = ev.t.constants;
    auto it = ct.index.find(UpperKey(name));
    if (it == ct.index.end()) return ConstValue();
    ConstantDef& def = ct.defs[static_cast<size_t>(it->second)];
    if (def.state == 2) return def.cached;
    if (def.state == 1) return ConstValue();  // defined in terms of itself
    if (ev.depth > kMaxDepth) {
        ev.truncated = true;
        return ConstValue();
    }
    def.state = 1;
    TokenView view;
    for (const std::string& s : def.value) view.push_back(s.c_str());
    bool truncated = false;
    ConstValue v;
    if (def.enumerated && view.empty()) {
        v = IntValue(def.offset);
    } else {
        v = EvaluateTokens(ev.t, view, ev.depth + 1, truncated);
        if (def.enumerated) {
            bool wide = v.wide;
            v = v.ok && !v.isFloat ? IntValue(Sx32(U32(v.i) + U32(def.offset))) : ConstValue();
            v.wide = wide;
        }
    }
    if (truncated) {
        ev.truncated = true;
        def.state = 0;
    } else {
        def.state = 2;
        def.cached = v;
    }
    return v;
}

ConstValue Operand(Evaluator& ev, const char* token) {
    ConstValue v;
    if (HereValue(ev, token, v) || LiteralValue(token, v) || BuiltinValue(token, v)) return v;
    v = LabelValue(ev, token, false);
    if (v.ok) return v;
    v = ConstantValue(ev, token);
    return v.ok ? v : ObjectConstantValue(ev.t, token);
}

uint32_t Reverse(uint32_t u, unsigned bits) {
    uint32_t r = 0;
    for (unsigned k = 0; k < bits; ++k, u >>= 1) r = (r << 1) | (u & 1u);
    return r;
}

// Three operators fold otherwise than they compute at run time (the chip's
// answers). "a >< b" takes b bits one by one from a, shifted right with its
// sign: a count of 0 or less gives 0; beyond 32 the reversed value moves up,
// filled with a's sign bits.
long FoldedReverse(long a, long b) {
    if (b <= 0) return 0;
    uint32_t u = U32(a);
    if (b <= 32) return Sx32(Reverse(u, static_cast<unsigned>(b)));
    uint32_t fill = a < 0 ? 0xFFFFFFFFu : 0u;
    if (b >= 64) return Sx32(fill);
    unsigned up = static_cast<unsigned>(b - 32);
    return Sx32((Reverse(u, 32) << up) | (fill >> (32 - up)));
}

// "a ** b": the high long of the unsigned product, summed from 16-bit partial
// products whose two middle products lose the carry of their sum.
long FoldedMulHigh(long a, long b) {
    uint32_t ua = U32(a), ub = U32(b);
    uint32_t aH = ua >> 16, aL = ua & 0xFFFFu, bH = ub >> 16, bL = ub & 0xFFFFu;
    uint32_t middle = aH * bL + aL * bH;
    uint32_t carry = (middle + ((aL * bL) >> 16)) >> 16;
    return Sx32(aH * bH + carry);
}

// "^^a": the square root of a signed value, 0 for a negative one.
long FoldedRoot(long a) { return a < 0 ? 0 : static_cast<long>(std::sqrt(static_cast<double>(a))); }

ConstValue UnaryInt(const char* op, long a) {
    uint32_t u = U32(a);
    if (Is(op, "-")) return IntValue(Sx32(0u - u));
    if (Is(op, "+")) return IntValue(a);
    if (Is(op, "!")) return IntValue(~a);
    if (Is(op, "not")) return IntValue(a == 0 ? -1 : 0);
    if (Is(op, "||")) return IntValue(a < 0 ? Sx32(0u - u) : a);
    if (Is(op, "^^")) return IntValue(FoldedRoot(a));
    if (Is(op, "|<")) return IntValue(Sx32(1u << (u & 31u)));
    if (Is(op, ">|")) {
        long n = 0;
        while (u) ++n, u >>= 1;
        return IntValue(n);
    }
    if (Is(op, "~")) return IntValue(static_cast<int8_t>(u & 0xFFu));
    if (Is(op, "~~")) return IntValue(static_cast<int16_t>(u & 0xFFFFu));
    return ConstValue();
}

ConstValue BinaryInt(const char* op, long a, long b) {
    uint32_t ua = U32(a), ub = U32(b);
    unsigned n = ub & 31u;
    if (Is(op, "+")) return IntValue(Sx32(ua + ub));
    if (Is(op, "-")) return IntValue(Sx32(ua - ub));
    if (Is(op, "*")) return IntValue(Sx32(ua * ub));
    if (Is(op, "**")) return IntValue(FoldedMulHigh(a, b));
    if (Is(op, "/") || Is(op, "//")) {
        if (b == 0) return ConstValue();  // Spin rejects it
        if (a == -0x7FFFFFFF - 1 && b == -1) return IntValue(Is(op, "/") ? a : 0);
        return IntValue(Is(op, "/") ? a / b : a % b);
    }
    if (Is(op, "&")) return IntValue(a & b);
    if (Is(op, "|")) return IntValue(a | b);
    if (Is(op, "^")) return IntValue(a ^ b);
    if (Is(op, "<<")) return IntValue(Sx32(ua << n));
    if (Is(op, ">>")) return IntValue(Sx32(ua >> n));
    if (Is(op, "~>")) return IntValue(a >> n);
    if (Is(op, "->")) return IntValue(Sx32(n ? (ua >> n) | (ua << (32 - n)) : ua));
    if (Is(op, "<-")) return IntValue(Sx32(n ? (ua << n) | (ua >> (32 - n)) : ua));
    if (Is(op, "><")) return IntValue(FoldedReverse(a, b));
    if (Is(op, "#>")) return IntValue(a < b ? b : a);
    if (Is(op, "<#")) return IntValue(a < b ? a : b);
    if (Is(op, "<")) return IntValue(a < b ? -1 : 0);
    if (Is(op, ">")) return IntValue(a > b ? -1 : 0);
    if (Is(op, "<>")) return IntValue(a != b ? -1 : 0);
    if (Is(op, "==")) return IntValue(a == b ? -1 : 0);
    if (Is(op, "=<")) return IntValue(a <= b ? -1 : 0);
    if (Is(op, "=>")) return IntValue(a >= b ? -1 : 0);
    if (Is(op, "and")) return IntValue(a && b ? -1 : 0);
    if (Is(op, "or")) return IntValue(a || b ? -1 : 0);
    return ConstValue();
}

// Float comparisons give float 1.0 for true, as the Spin compiler folds them.
ConstValue FloatTruth(bool b) { return FloatValue(b ? 1.0f : 0.0f); }

// A NaN compares as equal to anything, and a limit keeps its left operand
// when the comparison fails (the chip's answers).
ConstValue BinaryFloat(const char* op, float a, float b) {
    bool nan = std::isnan(a) || std::isnan(b);
    if (Is(op, "+")) return FloatValue(a + b);
    if (Is(op, "-")) return FloatValue(a - b);
    if (Is(op, "*")) return FloatValue(a * b);
    if (Is(op, "/")) return FloatValue(a / b);
    if (Is(op, "#>")) return FloatValue(a < b ? b : a);
    if (Is(op, "<#")) return FloatValue(a > b ? b : a);
    if (Is(op, "<")) return FloatTruth(a < b);
    if (Is(op, ">")) return FloatTruth(a > b);
    if (Is(op, "<>")) return FloatTruth(!nan && a != b);
    if (Is(op, "==")) return FloatTruth(nan || a == b);
    if (Is(op, "=<")) return FloatTruth(nan || a <= b);
    if (Is(op, "=>")) return FloatTruth(nan || a >= b);
    return ConstValue();
}

ConstValue Finite(ConstValue v) { return v.ok && v.isFloat && !std::isfinite(v.f) ? ConstValue() : v; }

// Float arithmetic folds as IEEE single precision does, as the Spin compiler
// folds it (the chip's answers): 1.0 / 0.0 is $7F80_0000, an overflow an
// infinity; a NaN made of two numbers is the default NaN $FFC0_0000, a NaN
// operand goes on through.
ConstValue MadeNaN(ConstValue v, float a, float b) {
    if (!v.ok || !v.isFloat || !std::isnan(v.f) || std::isnan(a) || std::isnan(b)) return v;
    v.i = Sx32(0xFFC00000u);
    return v;
}

// float(), trunc() and round(): trunc toward zero, round half up (round(-2.5)
// is -2), both to a 32-bit integer; a value beyond its range gives $8000_0000.
ConstValue Function(const char* name, const ConstValue& a) {
    if (!a.ok) return ConstValue();
    if (Is(name, "float")) return a.isFloat ? ConstValue() : FloatValue(static_cast<float>(a.i));
    if (!a.isFloat) return ConstValue();
    double d = Is(name, "trunc") ? std::trunc(static_cast<double>(a.f)) : std::floor(static_cast<double>(a.f) + 0.5);
    if (!(d >= -2147483648.0 && d < 2147483648.0)) return IntValue(-0x7FFFFFFF - 1);  // NaN too, as on the chip
    return IntValue(static_cast<long>(d));
}

ConstValue EvaluateNode(Evaluator& ev, int n);

ConstValue Evaluate(Evaluator& ev, int n) {
    if (n < 0) return ConstValue();
    ConstValue v = EvaluateNode(ev, n);
    if (ev.values) (*ev.values)[static_cast<size_t>(n)] = v;
    return v;
}

ConstValue EvaluateNode(Evaluator& ev, int n) {
    const Node& node = ev.p.nodes[static_cast<size_t>(n)];
    ConstValue v;
    switch (node.kind) {
    case NK_ATOM:
        v = Operand(ev, node.tok);
        ev.wide = ev.wide || v.wide;
        return v;
    case NK_PAREN:
        return Evaluate(ev, node.a);
    case NK_FUNC:
        return Function(node.tok, Evaluate(ev, node.a));
    case NK_UNARY: {
        ConstValue a = Evaluate(ev, node.a);
        if (!a.ok) return a;
        if (!a.isFloat) {
            ev.wraps = ev.wraps || (Is(node.tok, "-") && Wraps("-", 0, a.i));
            return UnaryInt(node.tok, a.i);
        }
        if (Is(node.tok, "-")) return FloatValue(-a.f);
        if (Is(node.tok, "+")) return a;
        if (Is(node.tok, "||")) return FloatValue(std::fabs(a.f));
        if (Is(node.tok, "^^")) return Finite(FloatValue(std::sqrt(a.f)));
        return ConstValue();
    }
    case NK_BINARY: {
        ConstValue a = Evaluate(ev, node.a);
        ConstValue b = Evaluate(ev, node.b);
        if (!a.ok || !b.ok || a.isFloat != b.isFloat) return ConstValue();  // Spin mixes no modes
        if (a.isFloat) return MadeNaN(BinaryFloat(node.tok, a.f, b.f), a.f, b.f);
        ev.wraps = ev.wraps || Wraps(node.tok, a.i, b.i);
        return BinaryInt(node.tok, a.i, b.i);
    }
    case NK_ADDRESS:
        return LabelValue(ev, node.tok, true);  // other addresses are no constants
    default:
        return ConstValue();
    }
}

ConstValue EvaluateTokens(Translation& t, const TokenView& tokens, int depth, bool& truncated, bool dat,
                          const AsmHere* here) {
    ExprParser p(tokens);
    int root = ParseExpression(p);
    if (root < 0) {
        // No value, but a wide literal is still worth knowing.
        ConstValue none;
        for (const char* tok : tokens) {
            ConstValue lit;
            if (LiteralValue(tok, lit) && lit.wide) none.wide = true;
        }
        return none;
    }
    Evaluator ev{t, p};
    ev.depth = depth;
    ev.dat = dat;
    ev.here = here;
    ConstValue v = Evaluate(ev, root);
    v.wide = ev.wide;
    v.wraps = ev.wraps;
    truncated = truncated || ev.truncated;
    return v;
}

// ---------------------------------------------------------------------------
// Writing.

}  // namespace

// A 32-bit pattern with bit 31 set as int32_t(0x...), as its literal is written.
std::string HexText(long v) {
    char buf[32];
    unsigned u = static_cast<unsigned>(U32(v));
    std::snprintf(buf, sizeof buf, u & 0x80000000u ? "int32_t(0x%X)" : "0x%X", u);
    return buf;
}

// NEGX has no negative decimal form in C++ (2147483648 is no int): its pattern.
std::string IntText(long v) {
    if (v == INT32_MIN) return HexText(v);
    return v < 0 ? "(" + std::to_string(v) + ")" : std::to_string(v);
}

namespace {

// A DAT label in DAT data, as LabelValue gives it: "@x" x's offset from the
// start of the object, "x" its cog address; the counting read knows both.
bool LabelReference(const ValueContext& cx, const char* name, bool address, std::string& text) {
    static const TokenView kNone;
    ExprParser none(kNone);
    Evaluator ev{*cx.t, none};
    ev.dat = cx.dat;
    ConstValue v = LabelValue(ev, name, address);
    if (!v.ok) return false;
    text = IntText(v.i);
    return true;
}

std::string OperandText(ValueContext& cx, const char* token) {
    std::string text;
    if (LabelReference(cx, token, false, text)) return text;
    if (cx.here && (std::strcmp(token, "$") == 0 || token[0] == ':' || SpecialRegister(token) >= 0)) {
        ConstValue v = EvaluateAsmValue(*cx.t, {token}, *cx.here);
        if (v.ok) return IntText(v.i);
    }
    return ConvertToken(cx, token);
}

constexpr int kUnaryPrecedence = 15;

void Render(ValueContext& cx, const ExprParser& p, int n, int outer, bool right, std::vector<ValueItem>& out);

// An operand of a runtime call, joined tightly, without the parentheses that
// the call's own make redundant.
std::string Argument(ValueContext& cx, const ExprParser& p, int n) {
    const Node& node = p.nodes[static_cast<size_t>(n)];
    std::vector<ValueItem> items;
    Render(cx, p, node.kind == NK_PAREN ? node.a : n, 0, false, items);
    return JoinItems(items);
}

std::string FoldedText(const ConstValue& v) { return v.isFloat ? HexText(v.i) : IntText(v.i); }

// The value of every node of the tree that has one, in one walk; empty when
// the constants it names nest too deep to be final. The root's value tells
// whether the walk wrapped, as EvaluateTokens's does.
std::vector<ConstValue> NodeValues(Translation& t, const ExprParser& p, int root) {
    std::vector<ConstValue> values(p.nodes.size());
    Evaluator ev{t, p};
    ev.values = &values;
    Evaluate(ev, root);
    if (ev.truncated) values.assign(p.nodes.size(), ConstValue());
    values[static_cast<size_t>(root)].wraps = ev.wraps;
    return values;
}

// An integer node whose written form computes another value than the Spin
// compiler folds it to: "**", "><" and "^^" on some operands (see their folds)
// and "<<" by a count outside 0..31, which C++ does not reduce to 5 bits.
bool FoldsApart(const ExprParser& p, const std::vector<ConstValue>& values, int n) {
    const ConstValue& v = values[static_cast<size_t>(n)];
    const Node& node = p.nodes[static_cast<size_t>(n)];
    if (!v.ok || v.isFloat || (node.kind != NK_BINARY && node.kind != NK_UNARY)) return false;
    long a = values[static_cast<size_t>(node.a)].i;
    if (node.kind == NK_UNARY) return Is(node.tok, "^^") && a < 0;
    long b = values[static_cast<size_t>(node.b)].i;
    if (Is(node.tok, "**")) return FoldedMulHigh(a, b) != static_cast<long>((static_cast<long long>(a) * b) >> 32);
    if (Is(node.tok, "><")) return b < 1 || b > 32;
    if (Is(node.tok, "<<")) return b < 0 || b > 31;
    return false;
}

void Open(std::vector<ValueItem>& out) { out.push_back({"(", true, false}); }
void Close(std::vector<ValueItem>& out) { out.push_back({")", false, true}); }

void RenderBinary(ValueContext& cx, const ExprParser& p, const Node& node, int outer, bool right,
                  std::vector<ValueItem>& out) {
    std::string op = ConvertToken(cx, node.tok);
    int prec = CppPrecedence(op.c_str());
    bool logical = IsLogicalOperator(node.tok);
    bool paren = !logical && (prec < outer || (prec == outer && right));
    if (logical) {
        out.push_back({"-", true, false});
        Open(out);
    } else if (paren) {
        Open(out);
    }
    Render(cx, p, node.a, prec, false, out);
    out.push_back({op});
    if (Is(node.tok, "<<") && cx.values && !(*cx.values)[static_cast<size_t>(node.b)].ok) {
        // A count known only to C++ (another object's constant): Spin takes its low 5 bits.
        Open(out);
        Render(cx, p, node.b, CppPrecedence("&"), false, out);
        out.push_back({"&"});
        out.push_back({"31"});
        Close(out);
    } else {
        Render(cx, p, node.b, prec, true, out);
    }
    if (logical || paren) Close(out);
}

void Render(ValueContext& cx, const ExprParser& p, int n, int outer, bool right, std::vector<ValueItem>& out) {
    const Node& node = p.nodes[static_cast<size_t>(n)];
    if (cx.values && FoldsApart(p, *cx.values, n)) {
        out.push_back({IntText((*cx.values)[static_cast<size_t>(n)].i)});
        return;
    }
    switch (node.kind) {
    case NK_ATOM:
        out.push_back({OperandText(cx, node.tok)});
        return;
    case NK_ADDRESS: {
        std::string text;
        if (!LabelReference(cx, node.tok, true, text)) text = "ADDR(&" + DefinedName(cx.t->syms, node.tok) + ")";
        out.push_back({text});
        return;
    }
    case NK_PAREN:
        Open(out);
        Render(cx, p, node.a, 0, false, out);
        Close(out);
        return;
    case NK_FUNC: {
        Evaluator ev{*cx.t, p};
        ConstValue v = Function(node.tok, Evaluate(ev, node.a));
        if (v.ok) {
            out.push_back({FoldedText(v)});
        } else {
            out.push_back({std::string(node.tok) + "(" + Argument(cx, p, node.a) + ")"});
        }
        return;
    }
    case NK_UNARY: {
        const OperatorEntry* row = OperatorRow(node.tok);
        if (Is(node.tok, "@@")) {
            // The object's base is no constant of the translation: a value
            // (in DAT, "@@@label") keeps the offset it adds to.
            Render(cx, p, node.a, outer, right, out);
            return;
        }
        if (row && row->kind == OPK_UNARY_CALL) {
            out.push_back({std::string(row->replacement) + "(" + Argument(cx, p, node.a) + ")"});
            return;
        }
        bool logical = IsLogicalOperator(node.tok);
        if (logical) {
            out.push_back({"-", true, false});
            Open(out);
        }
        out.push_back({ConvertToken(cx, node.tok), true, false});
        Render(cx, p, node.a, kUnaryPrecedence, true, out);
        if (logical) Close(out);
        return;
    }
    case NK_BINARY: {
        const OperatorEntry* row = OperatorRow(node.tok);
        if (row && row->kind == OPK_BINARY_CALL) {
            out.push_back({std::string(row->replacement) + "(" + Argument(cx, p, node.a) + ", " +
                           Argument(cx, p, node.b) + ")"});
            return;
        }
        RenderBinary(cx, p, node, outer, right, out);
        return;
    }
    }
}

bool IsOperatorItem(const char* token) { return !IsReaderAtom(token) && !Is(token, ")"); }

// Token by token, for what the parser does not read: a "-", "+", "!" or "~"
// where an operand is due is glued to it.
void RenderTokens(ValueContext& cx, const TokenView& tokens, std::vector<ValueItem>& out) {
    bool operandDue = true;
    for (size_t k = 0; k < tokens.size(); ++k) {
        const char* tok = tokens[k];
        std::string text;
        if (Is(tok, "@@")) continue;  // the object's base: no constant, the offset stays (as Render keeps it)
        if (Is(tok, "@") && k + 1 < tokens.size() && LabelReference(cx, tokens[k + 1], true, text)) {
            out.push_back({text});
            ++k;
            operandDue = false;
            continue;
        }
        bool unary = operandDue && (Is(tok, "-") || Is(tok, "+") || Is(tok, "!") || Is(tok, "~"));
        out.push_back({IsReaderAtom(tok) ? OperandText(cx, tok) : ConvertToken(cx, tok), unary || Is(tok, "("),
                       Is(tok, ")")});
        operandDue = IsOperatorItem(tok);
    }
}

bool IsPrimary(const ExprParser& p, int n) {
    const Node& node = p.nodes[static_cast<size_t>(n)];
    if (node.kind == NK_UNARY) {
        const OperatorEntry* row = OperatorRow(node.tok);
        return (row && row->kind == OPK_UNARY_CALL) || IsPrimary(p, node.a);
    }
    if (node.kind == NK_BINARY) {
        const OperatorEntry* row = OperatorRow(node.tok);
        return (row && row->kind == OPK_BINARY_CALL) || IsLogicalOperator(node.tok);
    }
    return true;
}

// Float material: a float literal, float(), trunc() or round(), or a name of a
// float constant. Such a value means what Spin means only when it is folded.
bool HoldsFloat(Evaluator& ev, const ExprParser& p) {
    for (const Node& node : p.nodes) {
        if (node.kind == NK_FUNC) return true;
        if (node.kind != NK_ATOM) continue;
        if (IsFloatText(node.tok)) return true;
        ConstValue v = Operand(ev, node.tok);
        if (v.ok && v.isFloat) return true;
    }
    return false;
}

// A name that is no constant of this object (also one defined from a used
// object's constant), of a used object or of Spin's (a variable, a method), or
// an address: no value for the constant reader.
bool NamesNonConstant(Evaluator& ev, const ExprParser& p) {
    for (const Node& node : p.nodes) {
        if (node.kind == NK_ADDRESS) return true;
        if (node.kind != NK_ATOM) continue;
        unsigned char c = static_cast<unsigned char>(node.tok[0]);
        if (!std::isalpha(c) && c != '_') continue;
        bool defined = ev.t.constants.index.count(UpperKey(node.tok)) > 0;
        if (!defined && !Operand(ev, node.tok).ok && ObjectConstant(ev.t, node.tok).empty()) return true;
    }
    return false;
}

// The Spin text of tokens, for a warning: "trunc(n * 2)".
std::string SpinText(const TokenView& tokens) {
    std::string text;
    for (size_t k = 0; k < tokens.size(); ++k) {
        const char* tok = tokens[k];
        bool tight = k == 0 || Is(tok, ")") || Is(tokens[k - 1], "(") || (Is(tok, "(") && IsReaderAtom(tokens[k - 1]));
        if (!tight) text += ' ';
        text += tok;
    }
    return text;
}

void WarnNotFolded(Translation& t, const TokenView& tokens) {
    AddWarning(t, "cannot be evaluated at translation time, written as it stands: " + SpinText(tokens));
}

// A value that holds floats is written as its folded value: Spin computes float
// arithmetic only at compile time, and C++ would compute integer arithmetic on
// the patterns. A float constant named alone keeps its name (its macro holds
// the pattern). Returns false when the value is to be rendered from the tree.
bool FoldFloats(ValueContext& cx, const ExprParser& p, int root, const TokenView& tokens, std::string& text) {
    bool funcs = false;
    for (const Node& node : p.nodes) funcs = funcs || node.kind == NK_FUNC;
    Evaluator ev{*cx.t, p};
    if (!funcs && !HoldsFloat(ev, p)) return false;
    ConstValue v = Evaluate(ev, root);
    const Node& top = p.nodes[static_cast<size_t>(root)];
    bool name = top.kind == NK_ATOM && !IsFloatText(top.tok);
    if (!v.ok) WarnNotFolded(*cx.t, tokens);
    if (!v.ok || !(funcs || (v.isFloat && !name))) return false;
    text = FoldedText(v);
    return true;
}

// An integer value whose arithmetic wraps ($7FFF_FFFF + 1, $1234_5678 * $9ABC)
// is written as Spin's folded value: C++ ints would overflow.
bool FoldWrapping(const ConstValue& v, std::string& text) {
    if (!v.ok || v.isFloat || !v.wraps) return false;
    text = IntText(v.i);
    return true;
}

}  // namespace

std::string ConvertToken(const ValueContext& cx, const char* token) {
    SymbolTable& st = cx.t->syms;
    unsigned char c = static_cast<unsigned char>(token[0]);
    ConstValue literal;
    if (IsFloatText(token) && LiteralValue(token, literal)) return HexText(literal.i);  // its 32-bit pattern
    if (c == '"' || c == '$' || c == '%' || std::isdigit(c)) return StringConstant(st, token);
    std::string object = ObjectConstant(*cx.t, token);
    if (!object.empty()) return object;
    int slot = FindSymbol(st, token);
    if (GetSymbolType(st, slot) == SYM_CONST) {
        // C++ macros are case-sensitive, Spin names are not: the definition's
        // spelling is the one the #define gave the macro.
        const char* defined = st.symbol[static_cast<size_t>(slot)].name;
        if (cx.prefix && GetSymbolArray(st, slot) != 0) return std::string(cx.prefix) + "_" + defined;
        return SymbolName(st, slot);
    }
    if (const char* builtin = BuiltinSpelling(token)) return builtin;
    if (const OperatorEntry* row = OperatorRow(token)) {
        if (row->kind == OPK_RENAME && row->replacement) return row->replacement;
        return token;
    }
    if (!IsReaderAtom(token)) return token;
    return DefinedName(st, token);
}

std::vector<ValueItem> ConvertValue(ValueContext& cx, const TokenView& tokens) {
    std::vector<ValueItem> items;
    ExprParser p(tokens);
    int root = ParseExpression(p);
    if (root >= 0) {
        // A value holding floats, float(), trunc() or round() is folded whole
        // when it can be: only the folded value keeps Spin's meaning.
        std::string folded;
        if (FoldFloats(cx, p, root, tokens, folded)) {
            cx.primary = true;
            return {{folded}};
        }
        std::vector<ConstValue> values = NodeValues(*cx.t, p, root);
        if (FoldWrapping(values[static_cast<size_t>(root)], folded)) {
            cx.primary = true;
            return {{folded}};
        }
        cx.values = &values;
        Render(cx, p, root, 0, false, items);
        cx.values = nullptr;
        cx.primary = IsPrimary(p, root) || FoldsApart(p, values, root);
        return items;
    }
    RenderTokens(cx, tokens, items);
    size_t glued = 0;
    while (glued < items.size() && items[glued].glueNext && items[glued].text != "(") ++glued;
    cx.primary = items.size() == glued + 1;
    return items;
}

ConstValue EvaluateValue(Translation& t, const TokenView& tokens) {
    bool truncated = false;
    return EvaluateTokens(t, tokens, 0, truncated);
}

ConstValue EvaluateAsmValue(Translation& t, const TokenView& tokens, const AsmHere& here) {
    bool truncated = false;
    return EvaluateTokens(t, tokens, 0, truncated, true, &here);
}

std::string JoinItems(const std::vector<ValueItem>& items) {
    std::string text;
    for (size_t k = 0; k < items.size(); ++k) {
        bool glued = k > 0 && (items[k - 1].glueNext || items[k].gluePrev);
        // "- -1" must not become the decrement "--1".
        char last = text.empty() ? 0 : text.back();
        char first = items[k].text.empty() ? 0 : items[k].text[0];
        if (glued && (last == '-' || last == '+') && first == last) glued = false;
        if (k > 0 && !glued) text += ' ';
        text += items[k].text;
    }
    return text;
}

FoldResult FoldConstantPrimary(Translation& t, const TokenView& tokens, std::string& text) {
    if (tokens.size() == 1) {
        ConstValue v;
        if (!IsFloatText(tokens[0])) return FOLD_WRITTEN;
        if (LiteralValue(tokens[0], v)) {
            text = HexText(v.i);
            return FOLD_VALUE;
        }
        WarnNotFolded(t, tokens);  // beyond the range of a 32-bit float
        return FOLD_FAILED;
    }
    bool constant = tokens.size() >= 3 && Is(tokens[0], "constant");
    if (tokens.size() < 3 || !(constant || IsFoldedFunction(tokens[0])) || !Is(tokens[1], "(") || !Is(tokens.back(), ")"))
        return FOLD_WRITTEN;
    TokenView expr = constant ? TokenView(tokens.begin() + 2, tokens.end() - 1) : tokens;
    ExprParser p(expr);
    int root = ParseExpression(p);
    if (root < 0) {
        // Not an expression of the constant reader: an integer constant(...)
        // still computes its value at run time.
        bool floats = !constant;
        for (const char* tok : expr) floats = floats || IsFloatText(tok) || IsFoldedFunction(tok);
        if (!floats) return FOLD_WRITTEN;
        WarnNotFolded(t, tokens);
        return FOLD_FAILED;
    }
    std::vector<ConstValue> values = NodeValues(t, p, root);
    ConstValue v = values[static_cast<size_t>(root)];
    Evaluator ev{t, p};
    bool floats = HoldsFloat(ev, p);
    bool apart = false;  // an integer value that the written form would compute otherwise
    for (size_t n = 0; n < p.nodes.size() && !apart; ++n) apart = FoldsApart(p, values, static_cast<int>(n));
    if (v.ok && (v.isFloat || floats || apart)) {
        text = v.isFloat || v.i == INT32_MIN ? HexText(v.i) : std::to_string(v.i);  // one token: "-2", never "(-2)"
        return FOLD_VALUE;
    }
    if (v.ok || !(floats || NamesNonConstant(ev, p))) return FOLD_WRITTEN;
    WarnNotFolded(t, tokens);
    return FOLD_FAILED;
}

bool FoldNegatedFloat(Translation& t, const char* operand, std::string& text) {
    ConstValue v;
    if (IsFloatText(operand)) {
        if (!LiteralValue(operand, v)) return false;
    } else if (int slot = FindSymbol(t.syms, operand); slot < 0 || GetSymbolType(t.syms, slot) == SYM_CONST) {
        v = EvaluateValue(t, {operand});  // PI too
    }
    if (!v.ok || !v.isFloat) return false;
    text = HexText(Sx32(U32(v.i) | 0x80000000u));
    return true;
}

std::string SpinTokensText(const TokenView& tokens) { return SpinText(tokens); }

void WarnNotEvaluated(Translation& t, const TokenView& tokens) { WarnNotFolded(t, tokens); }
