// The assembler: one instruction line into its long. The line is read as
//   [condition] mnemonic [destination] [, source] [effect [, effect]...]
// and encoded from its row of the instruction table; operands are constant
// expressions of the DAT pass (labels are cog addresses, "$" the line's own,
// ":x" a local label of the global label before it, par ... vscl the special
// registers). An operand that only C++ can compute (another object's
// constant) is written as C++ that ORs it into the long.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "expressions/expressions.h"

namespace {

constexpr uint32_t kField = 0x1FF;  // a 9-bit register or immediate field

struct Operand {
    TokenView tokens;
    bool immediate = false;
};

struct Encoding {
    Translation& t;
    const AsmHere& here;
    AsmLong out;
    std::string cpp;  // the C++ of the fields that only C++ knows, ORed into the long
};

void Fail(Encoding& e, const std::string& message) {
    if (e.out.error.empty()) e.out.error = message;
}

bool IsName(const char* token) {
    unsigned char c = static_cast<unsigned char>(token[0]);
    return std::isalpha(c) || c == '_' || c == ':';
}

// A name the operand's value cannot be computed without: no label, no constant
// of this object or of a used one, no register, no built-in.
const char* UndefinedName(Encoding& e, const TokenView& tokens) {
    for (const char* tok : tokens) {
        if (!IsName(tok) || IsAssemblyWord(tok) || !ObjectConstant(e.t, tok).empty()) continue;
        if (OperatorRow(tok) || IsFoldedFunction(tok)) continue;
        if (EvaluateAsmValue(e.t, {tok}, e.here).ok) continue;
        if (tok[0] != ':' && GetSymbolType(e.t.syms, FindSymbol(e.t.syms, tok)) == SYM_CONST) continue;
        return tok;
    }
    return nullptr;
}

// The operand's value into the 9-bit field at `shift`.
void Field(Encoding& e, const Operand& op, int shift, const char* what) {
    if (op.tokens.empty()) {
        Fail(e, std::string("missing ") + what);
        return;
    }
    if (const char* label = UnalignedLabel(e.t, op.tokens)) {
        Fail(e, std::string("address is not long: ") + label);
        return;
    }
    ConstValue v = EvaluateAsmValue(e.t, op.tokens, e.here);
    if (v.ok && !v.isFloat) {
        if (v.i > static_cast<long>(kField)) {
            Fail(e, std::string(what) + " out of range (0 to $1FF): " + SpinTokensText(op.tokens));
            return;
        }
        // A negative value goes into the long whole, its sign bits over the
        // fields above, as the reference compiler writes it ("mov a, #-1" is $FFFF_FFFF).
        e.out.value |= static_cast<uint32_t>(v.i) << shift;
        return;
    }
    if (const char* name = UndefinedName(e, op.tokens)) {
        Fail(e, std::string("undefined symbol: ") + name);
        return;
    }
    ValueContext cx{&e.t};
    cx.dat = true;
    std::string text = JoinItems(ConvertValue(cx, op.tokens));
    e.cpp += " | (uint32_t(" + text + ") & 0x1FFu) << " + std::to_string(shift);
}

// "#x", "# x": an immediate; the tokenizer keeps "#5" and "#name" as one token.
Operand ReadOperand(const TokenView& tokens) {
    Operand op;
    op.tokens = tokens;
    if (!tokens.empty() && tokens[0][0] == '#') {
        op.immediate = true;
        if (tokens[0][1]) op.tokens[0] = tokens[0] + 1;
        else op.tokens.erase(op.tokens.begin());
    }
    return op;
}

// The operands between the mnemonic and the effects, split at the commas
// outside brackets.
std::vector<Operand> ReadOperands(const TokenView& tokens) {
    std::vector<Operand> ops;
    for (const TokenView& item : SplitAtCommas(tokens)) ops.push_back(ReadOperand(item));
    return ops;
}

// The effects at the end of the line ("wz, wc", "nr"), taken off `tokens` and
// applied in their order: of "wr, nr" the last counts, as the chip's assembler
// has it.
unsigned ReadEffects(TokenView& tokens, unsigned zcri, bool& writeEffect) {
    size_t start = tokens.size();
    while (start > 0 && EffectBits(tokens[start - 1]) >= 0) {
        size_t at = start - 1;
        start = at;
        if (at == 0 || std::strcmp(tokens[at - 1], ",") != 0 || at < 2 || EffectBits(tokens[at - 2]) < 0) break;
        start = at - 1;
    }
    for (size_t k = start; k < tokens.size(); ++k) {
        int bits = EffectBits(tokens[k]);
        if (bits == 0) zcri &= ~2u;
        if (bits > 0) zcri |= static_cast<unsigned>(bits);
        writeEffect = writeEffect || bits == 0 || bits == 2;
    }
    tokens.resize(start);
    return zcri;
}

// "call #label": the label's "_ret" partner is the destination.
void CallTarget(Encoding& e, const Operand& op) {
    if (!op.immediate || op.tokens.size() != 1 || !IsName(op.tokens[0]) || op.tokens[0][0] == ':') {
        Fail(e, "call takes #label");
        return;
    }
    std::string partner = std::string(op.tokens[0]) + "_ret";
    Operand ret;
    ret.tokens = {partner.c_str()};
    if (GetSymbolType(e.t.syms, FindSymbol(e.t.syms, partner.c_str())) != SYM_DAT) {
        Fail(e, "undefined symbol: " + partner);
        return;
    }
    Field(e, ret, 9, "destination");
    Field(e, op, 0, "source");
}

void Encode(Encoding& e, const AsmInstruction& row, const std::vector<Operand>& ops, unsigned zcri) {
    static const int kCount[] = {0, 1, 1, 2, 1};  // operands by AsmOperands
    if (static_cast<int>(ops.size()) != kCount[row.operands]) {
        Fail(e, std::string(row.name) + " takes " + std::to_string(kCount[row.operands]) + " operand" +
                    (kCount[row.operands] == 1 ? "" : "s"));
        return;
    }
    const Operand* dest = row.operands == ASM_D || row.operands == ASM_DS ? &ops[0] : nullptr;
    const Operand* source = row.operands == ASM_S || row.operands == ASM_CALL ? &ops[0]
                            : row.operands == ASM_DS                          ? &ops[1]
                                                                              : nullptr;
    if (dest && dest->immediate) Fail(e, "the destination cannot be immediate");
    if (source && source->immediate) zcri |= 1u;
    e.out.value |= row.opcode << 26 | zcri << 22;
    if (row.operands == ASM_CALL) {
        CallTarget(e, *source);
        return;
    }
    if (dest) Field(e, *dest, 9, "destination");
    if (source) Field(e, *source, 0, "source");
    if (row.operands == ASM_D) e.out.value |= row.source;
}

}  // namespace

// A label named bare stands for a cog address in longs: one at a byte or word
// that is not at a long's start has none.
const char* UnalignedLabel(const Translation& t, const TokenView& tokens) {
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (k > 0 && tokens[k - 1][0] == '@') continue;
        int slot = FindSymbol(t.syms, tokens[k]);
        if (GetSymbolType(t.syms, slot) != SYM_DAT) continue;
        auto at = t.dat.bySlot.find(slot);
        if (at != t.dat.bySlot.end() && t.dat.labels[at->second].second.cog % 4 != 0) return tokens[k];
    }
    return nullptr;
}

AsmLong AssembleInstruction(Translation& t, const TokenList& line, int first, const AsmHere& here) {
    Encoding e{t, here, AsmLong(), std::string()};
    int n = line.count();
    if (n > 0 && line[n - 1][0] == '\'') --n;
    int at = first;
    unsigned condition = 0xF;
    if (at < n && ConditionCode(line[at]) >= 0) condition = static_cast<unsigned>(ConditionCode(line[at++]));
    const AsmInstruction* row = at < n ? FindInstruction(line[at]) : nullptr;
    if (!row) {
        Fail(e, std::string("unknown instruction: ") + (at < n ? line[at] : "(none)"));
        return e.out;
    }
    TokenView rest;
    for (int k = at + 1; k < n; ++k) rest.push_back(line[k]);
    bool writeEffect = false;
    unsigned zcri = ReadEffects(rest, row->zcri, writeEffect);
    // rdbyte ... wrlong: the r bit tells a read from a write.
    if (writeEffect && row->opcode <= 2) Fail(e, std::string(row->name) + " cannot take wr or nr");
    Encode(e, *row, ReadOperands(rest), zcri);
    if (std::strcmp(row->name, "nop") == 0) condition = 0;  // nop is the long 0
    e.out.value |= condition << 18;
    if (!e.out.error.empty()) {
        e.out.value = 0;
        return e.out;
    }
    if (!e.cpp.empty()) {
        char base[16];
        std::snprintf(base, sizeof base, "0x%08Xu", static_cast<unsigned>(e.out.value));
        e.out.text = "int32_t(" + std::string(base) + e.cpp + ")";
    }
    return e.out;
}
