// Operands and memory access: the chain of rules that writes every statement
// token the operator rules do not rewrite - literals, the address operator,
// byte/word/long memory access and the byte and word views, the compile-time
// values (float literals, constant(...), float(), trunc(), round()), the string
// constructor, and names with their call and index suffixes. The first rule
// whose test holds acts.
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
// "$" in the token's own text. A pattern with bit 31 set is one token,
// "int32_t(0x8000FFFF)".
static void HexLiteral(Statement& st) {
    char* tok = Current(st);
    if (IsSignBitLiteral(tok)) {
        Append(st, CopyString(st.t.syms, HexConstant(tok)));
        return;
    }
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

// A name in its C++ spelling, as a text that outlives the statement.
static const char* PoolName(Statement& st, const char* name) {
    return IsReservedName(name) ? CopyString(st.t.syms, CppName(name)) : name;
}

// A VAR or DAT variable: it lives in the hub, where its views and ADDR reach it.
static bool IsHubVariable(const SymbolTable& syms, int sym) {
    int type = GetSymbolType(syms, sym);
    return type == SYM_VAR || type == SYM_DAT;
}

static bool IsHubArray(const SymbolTable& syms, int sym) { return IsHubVariable(syms, sym) && GetSymbolArray(syms, sym) > 1; }

// @x gives ADDR(&x), the hub address of the variable; an array, or a name of
// the method's frame, named bare is ADDR(x). An element of a VAR or DAT
// variable (@buf[2], @x[1] of a scalar) and @byte[p][i] are views whose element
// gives its own hub address: "&" in front. An element of a frame name (@d0[i])
// is ADDR(&d0[i]), the ")" owed behind the index.
static void Address(Statement& st) {
    const char* name = Next(st);
    if (!name[0] || name[0] == '\'') {
        Append(st, Current(st));
        return;
    }
    bool indexed = Ahead(st, 2)[0] == '[';
    if (SizeNameCode(name) >= 0 && indexed) {
        Append(st, "&");  // the memory access that follows, which the walk writes next
        return;
    }
    int sym = FindSymbol(st.t.syms, name);
    bool hub = IsHubVariable(st.t.syms, sym);
    bool array = sym >= 0 && GetSymbolArray(st.t.syms, sym) > 1;
    if (indexed && hub && !array) {
        Append(st, "&");  // the view element the walk writes next
        return;
    }
    if (!(indexed && hub)) {
        Append(st, "ADDR");
        Append(st, "(");
    }
    // A name the table does not hold (the implicit "result", another object's
    // method) takes "&" as well.
    if (!array || indexed) Append(st, "&");
    TakeNext(st);
    // As written, with no suffix; a built-in register in the runtime's spelling.
    const char* builtin = sym < 0 ? BuiltinSpelling(name) : nullptr;
    Append(st, builtin ? builtin : sym >= 0 ? CopyString(st.t.syms, SymbolName(st.t.syms, sym)) : PoolName(st, name));
    if (indexed && hub) return;
    if (indexed) st.owed[static_cast<size_t>(st.groupEnd[static_cast<size_t>(st.i) + 1])] += 1;
    else Append(st, ")");
}

// @@x gives ( spin_base + ( x ) ): the object's DAT base plus the offset x;
// the two ")" are owed behind the operand.
static void BaseAddress(Statement& st) {
    int e = NextOperandEnd(st, st.i + 1);
    if (e == st.i + 1) {
        Append(st, Current(st));  // no operand: as it stands
        return;
    }
    for (const char* text : {"(", "spin_base", "+", "("}) Append(st, text);
    st.owed[static_cast<size_t>(e)] += 2;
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

// Whether the operand written from output position `s` on is an element of a
// hub view (a memory access, an element of a VAR or DAT array), whose "&"
// gives its hub address; any other operand is a variable that ADDR takes.
static bool IsViewElement(const Statement& st, int s) {
    const char* first = st.list[static_cast<size_t>(s)];
    if (SizeNameCode(first) >= 0) return true;  // BYTE ( ... ), WORD, LONG
    return IsHubArray(st.t.syms, FindSymbol(st.t.syms, first));
}

// y.byte gives BYTE ( ADDR ( & y ) ): the view wraps the whole operand in front
// of it, at the operand's hub address. A unary operator in front of that
// operand applies to the view's result.
static void View(Statement& st, const char* view) {
    if (st.size() == 0) return;
    int last = st.size() - 1;
    int s = LocatePrevVar(OutputTokens{nullptr, &st}, last);
    while (s < last && IsUnaryOp(st.list[static_cast<size_t>(s)])) ++s;
    if (std::strcmp(st.list[static_cast<size_t>(s)], "ADDR") == 0 && s < last) {
        // @x.word[i], @arr.word[i]: the address of the view's element. The view
        // takes the hub address the operator wrote (ADDR(&x), ADDR(arr)), and
        // the element's own address operator gives the value.
        EmitBefore(st, s, {"&", view, "("});
    } else if (IsViewElement(st, s)) {
        EmitBefore(st, s, {view, "(", "&"});
    } else {
        EmitBefore(st, s, {view, "(", "ADDR", "(", "&"});
        Append(st, ")");
    }
    Append(st, ")");
}

// Builds the C++ string literal of a string constructor's list, and beside it
// the character list of the same bytes, for a list with an item that only the
// C++ compiler can compute (another object's constant).
struct StringBuilder {
    std::string text = "\"";
    bool afterEscape = false;  // the text ends in a "\x.." escape
    std::vector<std::string> chars;  // every byte as a C++ char initializer
    bool computed = false;           // an item of `chars` is an expression
};

static void AddQuoted(StringBuilder& sb, const char* token) {
    size_t len = std::strlen(token);
    if (len < 2 || token[len - 1] != '"') ++len;  // not closed: the text runs to the line's end
    if (len < 3) return;
    // A hexadecimal digit right behind an escape would extend it.
    if (sb.afterEscape && std::isxdigit(static_cast<unsigned char>(token[1]))) sb.text += "\"\"";
    for (size_t k = 1; k + 1 < len; ++k) {
        if (token[k] == '\\') sb.text += '\\';
        sb.text += token[k];
        sb.chars.push_back(CharLiteral(token[k]));
    }
    sb.afterEscape = false;
}

static void AddByte(StringBuilder& sb, int value) {
    static const char kHex[] = "0123456789abcdef";
    sb.text += "\\x";
    sb.text += kHex[value >> 4];
    sb.text += kHex[value & 15];
    sb.afterEscape = true;
    sb.chars.push_back("'" + sb.text.substr(sb.text.size() - 4) + "'");  // '\x0d'; 255 would narrow
}

// One item of the list: a string's characters, or a constant expression's
// byte. The chip's compiler takes 1 to 255; another value is its low byte, with
// a warning. An item with no value here is written for C++ to compute: with a
// warning unless it names another object's constant, whose value the C++
// headers hold.
static void AddItem(Statement& st, StringBuilder& sb, const TokenView& item) {
    if (item.empty()) return;
    bool quoted = true;  // strings only: their characters (adjacent ones as one)
    for (const char* tok : item) quoted = quoted && tok[0] == '"';
    if (quoted) {
        for (const char* tok : item) {
            size_t len = std::strlen(tok);
            if (len < 2 || tok[len - 1] != '"') AddWarning(st.t, std::string("string not closed: ") + tok);
            AddQuoted(sb, tok);
        }
        return;
    }
    ConstValue v = EvaluateValue(st.t, item);
    if (v.ok) {
        if (v.isFloat || v.i < 1 || v.i > 255)
            AddWarning(st.t, "string character outside 1..255, written as its low byte: " + SpinTokensText(item));
        AddByte(sb, static_cast<int>(v.i & 0xFF));
        return;
    }
    bool other = false;
    for (const char* tok : item) other = other || !ObjectConstant(st.t, tok).empty();
    if (!other) WarnNotEvaluated(st.t, item);
    ValueContext cx{&st.t};
    sb.chars.push_back("char(" + JoinItems(ConvertValue(cx, item)) + ")");
    sb.computed = true;
}

// The list whose bytes C++ computes: a static array that the lambda made for
// it holds them, and SPIN_STR copies it into the hub once, so that the string
// keeps one address as Spin's does.
static std::string ComputedString(const StringBuilder& sb) {
    std::string text = "[] { static const char s[] = {";
    for (const std::string& c : sb.chars) text += c + ", ";
    return text + "0}; return SPIN_STR(s); }()";
}

// string("ab", 13) gives SPIN_STR("ab\x0d"), the hub address of its copy. The
// walk goes on after the closing ")".
static void StringLiteral(Statement& st) {
    const char* next = Next(st);
    if (!next[0]) return;
    if (next[0] != '(') {
        TakeNext(st);  // "string" and the token after it write nothing
        return;
    }
    TakeNext(st);  // the "("
    StringBuilder sb;
    TokenView item;
    int depth = 1;
    for (int j = st.i + 1; j <= st.count() && depth > 0; ++j) {
        // A ")" owed by a runtime call counts as a token of the list.
        int& owed = st.owed[static_cast<size_t>(j)];
        for (; owed > 0 && depth > 0; --owed) --depth;
        // An unclosed list ends at a comment, which is no item.
        if (depth <= 0 || j == st.count() || st.in[static_cast<size_t>(j)][0] == '\'') {
            st.i = j - 1;  // the walk goes on at j
            break;
        }
        st.i = j;
        const char* tok = Current(st);
        if (std::strcmp(tok, ",") == 0 && depth == 1) {
            AddItem(st, sb, item);
            item.clear();
            continue;
        }
        if (tok[0] == '(') ++depth;
        else if (tok[0] == ')' && --depth == 0) break;
        item.push_back(tok);
    }
    AddItem(st, sb, item);
    sb.text += '"';
    if (sb.computed) {
        Append(st, CopyString(st.t.syms, ComputedString(sb)));
    } else {
        Append(st, "SPIN_STR");
        Append(st, "(");
        Append(st, CopyString(st.t.syms, sb.text));
        Append(st, ")");
    }
}

// constant(...), float(...), trunc(...) and round(...) with their argument:
// the constant reader's value, as Spin computes them at compile time. The walk
// goes on after the closing ")"; a ")" owed inside the group is kept for the
// token behind it. False when the primary is written as it stands.
static bool CompileTimeValue(Statement& st) {
    int open = st.i + 1;
    if (open >= st.count() || st.in[static_cast<size_t>(open)][0] != '(' || st.owed[static_cast<size_t>(open)] > 0)
        return false;
    int end = st.groupEnd[static_cast<size_t>(open)];
    if (end <= open + 1 || st.in[static_cast<size_t>(end) - 1][0] != ')') return false;  // no partner
    TokenView tokens(st.in.begin() + st.i, st.in.begin() + end);
    std::string text;
    if (FoldConstantPrimary(st.t, tokens, text) != FOLD_VALUE) return false;
    Append(st, CopyString(st.t.syms, text));
    for (int j = open; j < end; ++j) {
        st.owed[static_cast<size_t>(end)] += st.owed[static_cast<size_t>(j)];
        st.owed[static_cast<size_t>(j)] = 0;
    }
    st.i = end - 1;
    return true;
}

// Spin reserves these words; a name the object declares is taken as that name.
static bool IsFloatFunction(const Statement& st, const char* tok) {
    return (IsWord(tok, "float") || IsWord(tok, "trunc") || IsWord(tok, "round")) && FindSymbol(st.t.syms, tok) < 0;
}

// Built-in methods: named bare ("cogid", "reboot") they are called with "()".
static bool IsBuiltinMethod(const char* spelling) {
    static const char* const kMethods[] = {
        "waitcnt", "waitpeq", "waitpne", "waitvid", "cogid", "cognew", "coginit", "cogstop",
        "locknew", "lockret", "lockset", "lockclr", "reboot", "clkset", "chipver", "bytefill",
        "wordfill", "longfill", "bytemove", "wordmove", "longmove", "strsize", "strcomp", "lookup", "lookupz",
        "lookdown", "lookdownz",
    };
    for (const char* m : kMethods)
        if (std::strcmp(spelling, m) == 0) return true;
    return false;
}


static int SymbolTypeOf(const Statement& st, const std::string& name) {
    return GetSymbolType(st.t.syms, FindSymbol(st.t.syms, name.c_str()));
}

// "obj.m" (or the member part ".m" of "obj[i].m"): the instance as declared and
// the member in its C++ spelling, which the used object's own run gives it.
// The instance of "obj[i].m": the name in front of the "[" that the "]" before
// the member part closes.
static const char* IndexedInstance(const Statement& st) {
    int j = st.i - 1;
    if (j < 0 || st.in[static_cast<size_t>(j)][0] != ']') return "";
    for (int depth = 0; j >= 0; --j) {
        char c = st.in[static_cast<size_t>(j)][0];
        if (c == ']') ++depth;
        if (c == '[' && --depth == 0) break;
    }
    return j > 0 ? st.in[static_cast<size_t>(j) - 1] : "";
}

static const char* MemberCall(Statement& st, const char* tok) {
    const char* dot = std::strchr(tok, '.');
    std::string inst(tok, dot);
    std::string text;
    if (!inst.empty()) text = DefinedName(st.t.syms, inst.c_str());
    int sym = FindSymbol(st.t.syms, inst.empty() ? IndexedInstance(st) : inst.c_str());
    const char* file = GetSymbolType(st.t.syms, sym) == SYM_OBJECT ? st.t.syms.symbol[static_cast<size_t>(sym)].file : nullptr;
    // An object array called without an index ("v.start" of "v[4]") calls element 0.
    if (file && !inst.empty() && GetSymbolArray(st.t.syms, sym) > 1) text += "[0]";
    text += '.';
    text += CppName(ObjectMemberName(st.t, file, dot + 1, true).c_str());
    return CopyString(st.t.syms, text);
}

// Whether the input tokens from j on begin a call of a Spin method: of this
// object, or of a used object ("obj.m", "obj[i].m").
static bool IsMethodCall(const Statement& st, int j) {
    if (j >= st.count()) return false;
    const char* tok = st.in[static_cast<size_t>(j)];
    int type = GetSymbolType(st.t.syms, FindSymbol(st.t.syms, tok));
    if (type == SYM_METHOD) return true;
    if (const char* dot = std::strchr(tok, '.'); dot && IsNameStart(tok[0]))
        return SymbolTypeOf(st, std::string(tok, dot)) == SYM_OBJECT;
    if (type != SYM_OBJECT || j + 1 >= st.count() || st.in[static_cast<size_t>(j) + 1][0] != '[') return false;
    int k = st.groupEnd[static_cast<size_t>(j) + 1];
    return k < st.count() && st.in[static_cast<size_t>(k)][0] == '.';
}

// The index after the next "," at the argument list's top level from j, or end.
static int AfterComma(const Statement& st, int j, int end) {
    while (j < end && std::strcmp(st.in[static_cast<size_t>(j)], ",") != 0) {
        char c = st.in[static_cast<size_t>(j)][0];
        j = (c == '(' || c == '[') ? st.groupEnd[static_cast<size_t>(j)] : j + 1;
    }
    return j + 1;
}

// The bytes of a cog's stack from its address to the end of the array it
// names, when the stack argument (input tokens from..to) is "@ name" or
// "@ name [ k ]" of a VAR or DAT array and k folds: sizeof(stack), or
// sizeof(stack) - 8 * 4 from element 8 of a long array. Empty otherwise.
static std::string StackSize(Statement& st, int from, int to) {
    if (to - from != 2 && !(to - from >= 5 && st.in[static_cast<size_t>(from) + 2][0] == '[' &&
                             st.groupEnd[static_cast<size_t>(from) + 2] == to))
        return "";
    if (std::strcmp(st.in[static_cast<size_t>(from)], "@") != 0) return "";
    const SymbolTable& syms = st.t.syms;
    int sym = FindSymbol(syms, st.in[static_cast<size_t>(from) + 1]);
    if (!IsHubArray(syms, sym)) return "";
    int size = syms.symbol[static_cast<size_t>(sym)].size;
    if (size < 0 || size > 2) return "";
    std::string text = "sizeof(" + SymbolName(syms, sym) + ")";
    if (to - from == 2) return text;
    ConstValue k = EvaluateValue(st.t, TokenView(st.in.begin() + from + 3, st.in.begin() + to - 1));
    if (!k.ok || k.isFloat) return "";
    if (k.i == 0) return text;
    return text + " - " + IntText(k.i) + " * " + std::to_string(1 << size);
}

// cognew ( call , stack ) and coginit ( id , call , stack ): a first (after the
// id) argument that calls a Spin method is marked for SPIN_COG, and the size of
// its stack, when known, is owed in front of the closing ")".
static void MarkCogArgument(Statement& st, bool init) {
    int open = st.i + 1;
    if (open >= st.count() || st.in[static_cast<size_t>(open)][0] != '(') return;
    int end = st.groupEnd[static_cast<size_t>(open)];
    int j = open + 1;
    if (init) j = AfterComma(st, j, end);
    if (j >= end || !IsMethodCall(st, j)) return;
    st.cogArg[static_cast<size_t>(j)] = 1;
    int stack = AfterComma(st, j, end);
    int close = end - 1;
    if (stack >= close || st.in[static_cast<size_t>(close)][0] != ')') return;
    std::string bytes = StackSize(st, stack, close);
    if (!bytes.empty()) st.stackBytes[static_cast<size_t>(close)] = CopyString(st.t.syms, bytes);
}

void StackBytes(Statement& st, int j) {
    const char*& bytes = st.stackBytes[static_cast<size_t>(j)];
    if (!bytes) return;
    Append(st, ",");
    Append(st, bytes);
    bytes = nullptr;
}

// The text of a name or literal: a symbol as declared, another object's
// constant, a built-in in the runtime's spelling, "result" as the method's
// return variable, a literal converted; every name in its C++ spelling.
static const char* OperandText(Statement& st, const char* tok, int sym) {
    SymbolTable& syms = st.t.syms;
    if (sym >= 0) {
        const SymbolEntry& e = syms.symbol[static_cast<size_t>(sym)];
        return e.cpp ? e.cpp : PoolName(st, e.name);
    }
    std::string constant = ObjectConstant(st.t, tok);
    if (!constant.empty()) return CopyString(syms, constant);
    if (const char* builtin = BuiltinSpelling(tok)) return builtin;
    if (IsWord(tok, "result")) return st.t.method.pubptr;
    std::string folded;  // a float literal: its 32-bit pattern
    if (std::isdigit(static_cast<unsigned char>(tok[0])) && FoldConstantPrimary(st.t, {tok}, folded) == FOLD_VALUE)
        return CopyString(syms, folded);
    if (IsConstant(syms, tok)) return CopyString(syms, StringConstant(syms, tok));
    if (std::strchr(tok, '.') && (IsNameStart(tok[0]) || (tok[0] == '.' && IsNameStart(tok[1]))))
        return MemberCall(st, tok);
    if (IsNameStart(tok[0])) return PoolName(st, tok);
    return tok;
}

// A VAR or DAT variable that is no array, indexed: Spin reaches the variables
// laid out after it (x[1] of "long x, y" is y), so the index goes through the
// memory view of its size at its hub address: "LONG ( ADDR ( & x ) )" followed
// by the index.
static bool IndexedScalar(Statement& st, int sym) {
    const SymbolTable& syms = st.t.syms;
    if (!IsHubVariable(syms, sym) || GetSymbolArray(syms, sym) > 1 || Next(st)[0] != '[') return false;
    int size = syms.symbol[static_cast<size_t>(sym)].size;
    if (size < 0 || size > 2) return false;
    static const char* const kViews[] = {"BYTE", "WORD", "LONG"};
    Append(st, kViews[size]);
    Append(st, "(");
    Append(st, "ADDR");
    Append(st, "(");
    Append(st, "&");
    Append(st, OperandText(st, Current(st), sym));
    Append(st, ")");
    Append(st, ")");
    return true;
}

// Names and literals, "()" behind a bare method call and "[0]" behind a bare
// array name. Every other token is written as it stands.
static void DefaultRule(Statement& st) {
    const char* tok = Current(st);
    SymbolTable& syms = st.t.syms;
    if (tok[0] == '[') st.brackets.push_back(false);
    else if (tok[0] == ']' && !st.brackets.empty()) st.brackets.pop_back();

    int sym = FindSymbol(syms, tok);
    if (IndexedScalar(st, sym)) return;
    const char* text = OperandText(st, tok, sym);
    Append(st, text);

    int type = GetSymbolType(syms, sym);
    const char* next = Next(st);
    // obj.start and obj[i].start are another object's methods; 3.14 is a number.
    bool member = text != tok && std::strchr(text, '.') && (IsNameStart(text[0]) || text[0] == '.');
    bool builtinMethod = sym < 0 && IsBuiltinMethod(text);
    if ((member || builtinMethod || type == SYM_METHOD) && next[0] != '(') Append(st, "()");
    bool variable = type == SYM_VAR || type == SYM_DAT || type == SYM_LOCAL;
    if (variable && GetSymbolArray(syms, sym) > 1 && next[0] != '[') Append(st, "[0]");
    if (builtinMethod && (std::strcmp(text, "cognew") == 0 || std::strcmp(text, "coginit") == 0))
        MarkCogArgument(st, std::strcmp(text, "coginit") == 0);
}

// A "," between the values of a case label: each value gets its own "case".
static bool LabelComma(const Statement& st) {
    return st.caseLabel && st.i < st.labelColon && st.opens.empty();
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
    else if (c == '@' && tok[1] == '@') BaseAddress(st);
    else if (c == '@') Address(st);
    else if (IsWord(tok, "byte")) MemoryAccess(st, "BYTE");
    else if (IsWord(tok, ".byte")) View(st, "BYTE");
    else if (IsWord(tok, "word")) MemoryAccess(st, "WORD");
    else if (IsWord(tok, ".word")) View(st, "WORD");
    else if (IsWord(tok, "long")) MemoryAccess(st, "LONG");
    else if (IsWord(tok, ".long")) View(st, "LONG");
    else if (c == ']' && MemoryBracketOpen(st)) EndMemoryAccess(st);
    else if ((IsWord(tok, "constant") || IsFloatFunction(st, tok)) && CompileTimeValue(st)) return;
    else if (IsWord(tok, "constant")) return;
    else if (IsFloatFunction(st, tok)) Append(st, tok);  // as it stands
    // "to" and "step" are loop words only in a repeat-from header; elsewhere
    // they are names (a constant STEP), not words to drop.
    else if (IsWord(tok, "to") && st.loopState == LOOP_FROM) LoopBound(st);
    else if (IsWord(tok, "step") && st.loopState == LOOP_FROM) LoopStep(st);
    else if (IsWord(tok, "string")) StringLiteral(st);
    else if (c == '\'') TrailingComment(st);
    else if (std::strcmp(tok, "?") == 0) RandomOperator(st);
    else if (std::strcmp(tok, "..") == 0) Range(st);
    else if (std::strcmp(tok, ",") == 0 && LabelComma(st)) {
        Append(st, ":");
        Append(st, "case");
    } else if (std::strcmp(tok, ":") == 0 && !st.opens.empty()) Append(st, ",");  // lookup ( i : list )
    else DefaultRule(st);
}
