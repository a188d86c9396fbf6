// Operands and memory access: the chain of rules that writes every statement
// token the operator rules do not rewrite - literals, the address operator,
// byte/word/long memory access and the byte and word views, "constant", the
// string constructor, and names with their call and index suffixes. The first
// rule whose test holds acts.
#include <cctype>
#include <cstring>
#include <string>

#include "methods/statement.h"

static bool IsWord(const char* token, const char* word) { return StrCompNoCase(token, word) == 0; }

static void Append(Statement& st, const char* text) { Emit(st, text); }

// Takes the token after the current one: a ")" owed in front of it, or the
// token itself.
static void TakeNext(Statement& st) {
    int& owed = st.owed[static_cast<size_t>(st.i) + 1];
    if (owed > 0) --owed;
    else ++st.i;
}

static char* Current(Statement& st) { return st.in[static_cast<size_t>(st.i)]; }

static bool MemoryBracketOpen(const Statement& st) { return !st.brackets.empty() && st.brackets.back(); }

// "$1F_FF" gives the two tokens "0x" and "1FFF": the digits are moved over the
// "$" in the token's own text.
static void HexLiteral(Statement& st) {
    char* tok = Current(st);
    std::string digits = RemoveUnderScore(tok + 1);
    std::memcpy(tok, digits.c_str(), digits.size() + 1);  // never longer than the token
    Append(st, "0x");
    Append(st, tok);
}

// x~ gives x = 0, x~~ gives x = -1: the target is already written.
static void PostClearOrSet(Statement& st, const char* value) {
    Append(st, "=");
    Append(st, value);
}

// "A" gives the character literal 'A'.
static void OneCharString(Statement& st) {
    Append(st, CopyString(st.t.syms, CharLiteral(Current(st)[1])));
}

// @x gives (long) & x; a VAR or DAT array named bare is its own address.
static void Address(Statement& st) {
    Append(st, "(long)");
    const char* name = Next(st);
    if (!name[0] || name[0] == '\'') {
        Append(st, Current(st));
        return;
    }
    int sym = FindSymbol(st.t.syms, name);
    bool indexed = Ahead(st, 2)[0] == '[';
    // A name the table does not hold (the implicit "result", another object's
    // method) takes "&" as well.
    if (sym < 0 || GetSymbolArray(st.t.syms, sym) <= 1 || indexed) Append(st, "&");
    TakeNext(st);
    Append(st, name);  // as written, with no suffix
}

// byte[p] opens BYTE ( p ...; the "]" that matches the "[" closes it.
static void MemoryAccess(Statement& st, const char* view) {
    if (Next(st)[0] != '[') {
        Append(st, Current(st));
        return;
    }
    Append(st, view);
    Append(st, "(");
    TakeNext(st);
    st.brackets.push_back(true);
}

static void EndMemoryAccess(Statement& st) {
    st.brackets.pop_back();
    Append(st, Next(st)[0] == '[' ? ")" : ")[0]");
}

// y.byte gives BYTE ( & y ): the view wraps the whole operand in front of it. A
// unary operator in front of that operand applies to the view's result.
static void View(Statement& st, const char* view) {
    if (st.size() == 0) return;
    int last = st.size() - 1;
    int s = LocatePrevVar(OutputTokens{nullptr, &st}, last);
    while (s < last && IsUnaryOp(st.list[static_cast<size_t>(s)])) ++s;
    EmitBefore(st, s, {view, "(", "&"});
    Append(st, ")");
}

// The value of a number's digits in the given base, modulo 256; "_" separates
// digits. Returns -1 when the text begins with no digit.
static int ByteValue(const char* text, int base) {
    static const char kDigits[] = "0123456789abcdef";
    int value = 0;
    bool any = false;
    for (const char* p = text; *p; ++p) {
        if (*p == '_' && any) continue;
        const char* d = std::strchr(kDigits, std::tolower(static_cast<unsigned char>(*p)));
        if (!d || d - kDigits >= base) break;
        value = (value * base + static_cast<int>(d - kDigits)) & 0xFF;
        any = true;
    }
    return any ? value : -1;
}

// Builds the C++ string literal of a string constructor's list.
struct StringBuilder {
    std::string text = "\"";
    bool afterEscape = false;  // the text ends in a "\x.." escape
};

static void AddQuoted(StringBuilder& sb, const char* token) {
    size_t len = std::strlen(token);
    if (len < 3) return;
    // A hexadecimal digit right behind an escape would extend it.
    if (sb.afterEscape && std::isxdigit(static_cast<unsigned char>(token[1]))) sb.text += "\"\"";
    for (size_t k = 1; k + 1 < len; ++k) {
        if (token[k] == '\\') sb.text += '\\';
        sb.text += token[k];
    }
    sb.afterEscape = false;
}

static void AddByte(StringBuilder& sb, int value) {
    static const char kHex[] = "0123456789abcdef";
    if (value < 0) return;
    sb.text += "\\x";
    sb.text += kHex[value >> 4];
    sb.text += kHex[value & 15];
    sb.afterEscape = true;
}

static int LiteralByte(const char* token) {
    if (std::isdigit(static_cast<unsigned char>(token[0]))) return ByteValue(token, 10);
    if (token[0] == '$') return ByteValue(token + 1, 16);
    if (token[0] == '%' && token[1] == '%') return ByteValue(token + 2, 4);
    if (token[0] == '%') return ByteValue(token + 1, 2);
    return -1;
}

// string("ab", 13) gives (long) "ab\x0d". The walk goes on after the closing ")".
static void StringLiteral(Statement& st) {
    const char* next = Next(st);
    if (!next[0]) return;
    if (next[0] != '(') {
        TakeNext(st);  // "string" and the token after it write nothing
        return;
    }
    TakeNext(st);  // the "("
    StringBuilder sb;
    int depth = 1;
    for (int j = st.i + 1; j <= st.count() && depth > 0; ++j) {
        // A ")" owed by a runtime call counts as a token of the list.
        int& owed = st.owed[static_cast<size_t>(j)];
        for (; owed > 0 && depth > 0; --owed) --depth;
        if (depth <= 0 || j == st.count()) {
            st.i = j - 1;  // the walk goes on at j
            break;
        }
        st.i = j;
        const char* tok = Current(st);
        if (std::strcmp(tok, ",") == 0) continue;
        if (tok[0] == '(') ++depth;
        else if (tok[0] == ')') --depth;
        else if (tok[0] == '"') AddQuoted(sb, tok);
        else AddByte(sb, LiteralByte(tok));
    }
    sb.text += '"';
    Append(st, "(long)");
    Append(st, CopyString(st.t.syms, sb.text));
}

// Names as declared, literals converted, "()" behind a bare method call and
// "[0]" behind a bare array name. Every other token is written as it stands.
static void DefaultRule(Statement& st) {
    const char* tok = Current(st);
    SymbolTable& syms = st.t.syms;
    if (tok[0] == '[') st.brackets.push_back(false);
    else if (tok[0] == ']' && !st.brackets.empty()) st.brackets.pop_back();

    int sym = FindSymbol(syms, tok);
    if (sym >= 0) Append(st, syms.symbol[static_cast<size_t>(sym)].name);
    else if (IsConstant(syms, tok)) Append(st, CopyString(syms, StringConstant(syms, tok)));
    else Append(st, tok);

    int type = GetSymbolType(syms, sym);
    const char* next = Next(st);
    // obj.start is another object's method; 3.14 is a number.
    bool dotted = std::strchr(tok, '.') && (std::isalpha(static_cast<unsigned char>(tok[0])) || tok[0] == '_');
    if ((dotted || type == SYM_METHOD) && next[0] != '(') Append(st, "()");
    if ((type == SYM_VAR || type == SYM_DAT) && GetSymbolArray(syms, sym) > 1 && next[0] != '[') Append(st, "[0]");
}

void TranslateOperand(Statement& st) {
    const char* tok = Current(st);
    char c = tok[0];
    if (c == '$') HexLiteral(st);
    else if (c == '%') Append(st, ProcessBinaryConstant(st.t.syms, tok));
    else if (c == '\\') AbortTrap(st);
    else if (std::strcmp(tok, "~") == 0) PostClearOrSet(st, "0");
    else if (std::strcmp(tok, "~~") == 0) PostClearOrSet(st, "-1");
    else if (c == '"' && tok[1] && tok[2] == '"' && !tok[3]) OneCharString(st);
    else if (c == '@') Address(st);
    else if (IsWord(tok, "byte")) MemoryAccess(st, "BYTE");
    else if (IsWord(tok, ".byte")) View(st, "BYTE");
    else if (IsWord(tok, "word")) MemoryAccess(st, "WORD");
    else if (IsWord(tok, ".word")) View(st, "WORD");
    else if (IsWord(tok, "long")) MemoryAccess(st, "LONG");
    else if (c == ']' && MemoryBracketOpen(st)) EndMemoryAccess(st);
    else if (IsWord(tok, "constant")) return;
    else if (IsWord(tok, "to")) LoopBound(st);
    else if (IsWord(tok, "step")) LoopStep(st);
    else if (IsWord(tok, "string")) StringLiteral(st);
    else if (c == '\'') TrailingComment(st);
    else DefaultRule(st);
}
