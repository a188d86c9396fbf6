// Operator rewriting: every token of a statement that the operator table knows
// is copied, renamed, rebuilt as a runtime call of its neighbouring operands, or
// expanded as an assignment; a statement that begins with an operator assigns
// the result back to its operand. This token loop knows no precedence: an
// operator is rewritten where it stands, and a runtime call takes the operands
// that LocatePrevVar and LocateNextVar find next to it. It writes the statements
// whose text that gives computes Spin's value, and those the expression reader
// cannot read; every other expression is written from the reader's tree
// (expression.cpp).
#include <cctype>
#include <cstring>

#include "methods/statement.h"

static bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The suffix of a byte, word or long view, in any letter case.
bool IsViewWord(const char* t) {
    return StrCompNoCase(t, ".byte") == 0 || StrCompNoCase(t, ".word") == 0 || StrCompNoCase(t, ".long") == 0;
}

int IsVarChar(int c) {
    unsigned char u = static_cast<unsigned char>(c);
    return std::isdigit(u) || std::isalpha(u) || u == '_';
}

int IsUnaryOp(const char* token) {
    if (!token[0] || !std::strchr(UnaryOps, token[0])) return 0;
    return token[1] == 0 || Same(token, "++") || Same(token, "--");
}

static bool IsIncDec(const char* t) { return Same(t, "++") || Same(t, "--"); }

// Output tokens that hold their own closing bracket: the call suffix "()" and
// the index suffix "[0]". They open no group.
static bool IsSuffix(const char* t) { return Same(t, "()") || Same(t, "[0]"); }
int IsWholeBracket(const char* t) { return IsSuffix(t); }

static bool IsOpener(const char* t) { return (t[0] == '(' || t[0] == '[') && !IsWholeBracket(t); }

// Statement texts that begin with a letter but are no operand: "return",
// "case", "default" and the keyword texts holding a blank ("if ", "switch (").
static bool IsKeywordText(const char* t) {
    if (!std::isalpha(static_cast<unsigned char>(t[0]))) return false;
    return Same(t, "return") || Same(t, "case") || Same(t, "default") || std::strchr(t, ' ');
}

// Whether an operand can end with this output token, so that an operator
// behind it is a binary one.
bool EndsOperand(const char* t) {
    if (IsKeywordText(t)) return false;
    char c = t[0];
    return c == ')' || c == ']' || IsVarChar(c) || IsSuffix(t) || IsIncDec(t) || c == '\'' || c == '"';
}

const char* OutputTokens::at(int j) const {
    return array ? array[j] : st->list[static_cast<size_t>(j)];
}

int OutputTokens::opener(int j) const {
    if (!st) return -1;
    int g = st->gap[static_cast<size_t>(j)];
    int o = j - g;
    // A partner that no longer holds an opening bracket is not used: the walk
    // then passes the group token by token.
    return g > 0 && o >= 0 && IsOpener(at(o)) ? o : -1;
}

int LocatePrevVar(const OutputTokens& list, int last) {
    if (last <= 0) return 0;
    int j = last;
    if (IsIncDec(list.at(j))) --j;  // a postfix "++" or "--" belongs to its operand
    int d = 0;
    while (j > 0) {
        const char* tok = list.at(j);
        char c = tok[0];
        if (!IsWholeBracket(tok)) {
            if (c == ')' || c == ']') {
                // A group of the operand: on to its opening bracket at once.
                int o = d == 0 ? list.opener(j) : -1;
                if (o == 0) return 0;
                if (o > 0) {
                    j = o;
                    tok = list.at(j);
                    c = tok[0];
                } else {
                    ++d;
                }
            } else if (c == '(' || c == '[') {
                --d;
            }
        }
        if (d != 0) {  // inside a bracket group
            --j;
            continue;
        }
        const char* prev = list.at(j - 1);
        bool down = false;
        if (IsSuffix(tok)) {
            down = true;  // "()" and "[0]" follow their name
        } else if (Same(prev, "0x")) {
            down = true;  // hexadecimal digits follow their "0x"
        } else if (IsVarChar(c) || c == '(') {
            if (IsVarChar(c) && (prev[0] == '(' || prev[0] == '[')) {
                return j;  // a name right after an open bracket starts the operand
            } else if (prev[0] == ')') {
                down = true;
            } else if (c == '(' && !IsWholeBracket(tok) && IsVarChar(prev[0]) && !IsKeywordText(prev)) {
                down = true;  // the name in front of an argument list
            } else if (IsUnaryOp(prev) && (j < 2 || !EndsOperand(list.at(j - 2)))) {
                down = true;  // a unary operator in front, where no operand ends before it
            }
        } else if (c == '.' && IsVarChar(tok[1]) && prev[0] == ']') {
            down = true;  // the method of an object array element: obj[i].m
        } else if (c == '[') {
            down = true;  // the opening bracket of an index
        }
        if (!down) return j;
        --j;
    }
    return 0;
}

// Operators that stand in front of an operand: the unary operators, the
// unary-call operators and the address operators.
static bool IsPrefixOperator(const char* t) {
    if (IsUnaryOp(t) || Same(t, "@") || Same(t, "@@") || Same(t, "?")) return true;
    int row = SearchOpsList(t, OpsList);
    return row >= 0 && OpsList[row].kind == OPK_UNARY_CALL && Same(OpsList[row].text, t);
}

// A name, number or literal that can begin an operand. Word operators ("and",
// "or", "not") and the loop words end an operand instead.
static bool IsOperandWord(const char* t) {
    char c = t[0];
    if (c == '$' || c == '%' || c == '"') return true;
    if (!IsVarChar(c) || SearchOpsList(t, OpsList) >= 0) return false;
    return StrCompNoCase(t, "to") && StrCompNoCase(t, "step") && StrCompNoCase(t, "from");
}

// A ")" owed by a runtime call stands in front of input token j.
static bool OwedAt(const InputTokens& in, int j) { return in.owed && in.owed[j] > 0; }

// The index after the bracket group that opens at j, or end.
static int SkipGroup(const InputTokens& in, int j) {
    if (in.groupEnd) return in.groupEnd[j];
    int d = 0;
    for (; j < in.end; ++j) {
        char c = in.tok[j][0];
        if (c == '(' || c == '[') ++d;
        else if ((c == ')' || c == ']') && --d == 0) return j + 1;
    }
    return in.end;
}

int LocateNextVar(const InputTokens& in, int start, int* primary) {
    int j = start;
    while (j < in.end && !OwedAt(in, j) && IsPrefixOperator(in.tok[j])) ++j;
    if (primary) *primary = j;
    if (j >= in.end || OwedAt(in, j)) return j;
    const char* t = in.tok[j];
    if (t[0] == '(' || t[0] == '[') j = SkipGroup(in, j);
    else if (IsOperandWord(t)) ++j;
    else return j;  // a bracket without a partner, an operator or a comment
    // Argument lists, indexes, the byte and word views, a postfix "++", "--" or
    // "?", and the method of an object array element.
    while (j < in.end && !OwedAt(in, j)) {
        t = in.tok[j];
        if (t[0] == '(' || t[0] == '[') j = SkipGroup(in, j);
        else if (IsViewWord(t) || IsIncDec(t) || Same(t, "?")) ++j;
        else if (t[0] == '.' && IsVarChar(t[1]) && in.tok[j - 1][0] == ']') ++j;  // obj[i].m
        else break;
    }
    return j;
}

// Where the right operand of the operator at the walk index ends. Operators in
// a run of prefix operators share one scan: their operands end together.
int NextOperandEnd(Statement& st, int start) {
    if (st.scanFrom >= 0 && start >= st.scanFrom && start <= st.scanPrimary) return st.scanEnd;
    InputTokens in{st.in.data(), st.count(), st.owed.data(), st.groupEnd.data()};
    int primary = start;
    int e = LocateNextVar(in, start, &primary);
    if (primary > start) {
        st.scanFrom = start;
        st.scanPrimary = primary;
        st.scanEnd = e;
    }
    return e;
}

int PrevOperandStart(const Statement& st) { return LocatePrevVar(OutputTokens{nullptr, &st}, st.size() - 1); }

// An operand follows the operator: another token that is no comment.
static bool OperandFollows(const Statement& st) {
    const char* next = Next(st);
    return next[0] && next[0] != '\'';
}

// The right side of an assignment operator is more than one token.
static bool LongRightSide(const Statement& st) {
    const char* second = Ahead(st, 2);
    return second[0] && second[0] != '\'';
}

// NAME ( left , right ): the left operand is already written; the ")" is owed
// in front of the token behind the right operand.
static void BinaryCall(Statement& st, const OperatorEntry& op) {
    int e = NextOperandEnd(st, st.i + 1);
    if (e == st.i + 1) {
        // Nothing that could be an operand behind it: written as it stands.
        TranslateOperand(st);
        return;
    }
    EmitBefore(st, PrevOperandStart(st), {op.replacement, "("});
    Emit(st, ",");
    st.owed[static_cast<size_t>(e)] += 1;
}

// NAME ( operand ).
static void UnaryCall(Statement& st, const OperatorEntry& op) {
    int e = NextOperandEnd(st, st.i + 1);
    if (e == st.i + 1) {
        TranslateOperand(st);  // no operand behind it: a post-clear or post-set form
        return;
    }
    Emit(st, op.replacement);
    Emit(st, "(");
    st.owed[static_cast<size_t>(e)] += 1;
}

static void EmitAll(Statement& st, const OutList& tokens) {
    for (const char* tok : tokens) Emit(st, tok);
}

// The target of an assignment form: the whole left operand, which must lie
// behind every earlier copy. -1 when there is none (no operand ends the output,
// or it would reach back over a copy); the operator is then written as it stands.
static int AssignTarget(const Statement& st) {
    if (st.size() == 0 || !EndsOperand(st.list.back())) return -1;
    int s = PrevOperandStart(st);
    return s >= st.copyFloor ? s : -1;
}

// The right side of an assignment form: no later copy reaches back over what is
// written so far, and a right side longer than one token gets "(" and one more
// owed ")".
static void OpenRightSide(Statement& st) {
    st.copyFloor = st.size();
    if (LongRightSide(st)) {
        Emit(st, "(");
        st.pendingParens += 1;
    }
}

// x OP= y gives x = NAME ( x , y ).
static void AssignCall(Statement& st, const OperatorEntry& op, const OutList& target) {
    Emit(st, "=");
    Emit(st, op.replacement);
    Emit(st, "(");
    EmitAll(st, target);
    Emit(st, ",");
    st.pendingParens += 1;
    OpenRightSide(st);
}

// x OP= y gives x = x OP y.
static void AssignCompare(Statement& st, const OperatorEntry& op, const OutList& target) {
    Emit(st, "=");
    EmitAll(st, target);
    Emit(st, op.replacement);
    OpenRightSide(st);
}

// An assignment form with its target copied, or the operator as it stands when
// there is no target to copy.
static void AssignForm(Statement& st, const OperatorEntry& op) {
    int s = AssignTarget(st);
    if (s < 0) {
        TranslateOperand(st);
        return;
    }
    OutList target = Slice(st, s);
    if (op.kind == OPK_ASSIGN_CALL)
        AssignCall(st, op, target);
    else
        AssignCompare(st, op, target);
}

// "x?" gives RAND_REV ( x ), "?x" gives RAND_FWD ( x ): the runtime updates the
// variable and returns its new value. A "?" behind an operand is the backward
// generator, any other the forward one; a "?" with no operand on either side is
// written as it stands.
void RandomOperator(Statement& st) {
    if (st.size() > 0 && EndsOperand(st.list.back())) {
        EmitBefore(st, PrevOperandStart(st), {"RAND_REV", "("});
        Emit(st, ")");
        return;
    }
    int e = NextOperandEnd(st, st.i + 1);
    if (e == st.i + 1) {
        Emit(st, "?");
        return;
    }
    Emit(st, "RAND_FWD");
    Emit(st, "(");
    st.owed[static_cast<size_t>(e)] += 1;
}

// The first-token rule: an operator that begins a statement is kept for the
// leading-operator form; "++", "--", "quit", "next" and the punctuation rows
// are written where they stand, and so is a case label's leading operator.
static bool TakesLeadingForm(const Statement& st, const char* tok, const OperatorEntry& op) {
    if (st.i != 0 || st.caseLabel || op.kind == OPK_SPECIAL) return false;
    return !IsIncDec(tok) && StrCompNoCase(tok, "quit") && StrCompNoCase(tok, "next");
}

// A unary "-" directly before a float literal or constant: one folded value,
// and the walk goes on after the operand.
static bool NegatedFloat(Statement& st) {
    if (std::strcmp(st.in[static_cast<size_t>(st.i)], "-") != 0 || st.i + 1 >= st.count()) return false;
    if (st.size() > 0 && EndsOperand(st.list.back())) return false;
    std::string text;
    if (st.owed[static_cast<size_t>(st.i) + 1] > 0 || !FoldNegatedFloat(st.t, st.in[static_cast<size_t>(st.i) + 1], text))
        return false;
    Emit(st, CopyString(st.t.syms, text));
    ++st.i;
    return true;
}

void TranslateToken(Statement& st) {
    const char* tok = st.in[static_cast<size_t>(st.i)];
    int row = SearchOpsList(tok, OpsList);
    if (row < 0) {
        TranslateOperand(st);
        return;
    }
    const OperatorEntry& op = OpsList[row];
    if (TakesLeadingForm(st, tok, op)) {
        st.leadingOperator = row;
        return;
    }
    switch (op.kind) {
    case OPK_COPY:
        if (!NegatedFloat(st)) Emit(st, tok);
        break;
    case OPK_RENAME:
        Emit(st, op.replacement);
        break;
    case OPK_BINARY_CALL:
        BinaryCall(st, op);
        break;
    case OPK_UNARY_CALL:
        if (OperandFollows(st)) UnaryCall(st, op);
        else TranslateOperand(st);
        break;
    case OPK_ASSIGN_CALL:
        if (OperandFollows(st)) AssignForm(st, op);
        else TranslateOperand(st);
        break;
    case OPK_ASSIGN_COMPARE:
        if (OperandFollows(st)) AssignForm(st, op);
        else TranslateOperand(st);
        break;
    default:
        TranslateOperand(st);
        break;
    }
}

// A statement made of an operator and its operand assigns the result back:
// -x gives x = - x, ||x gives x = ABS ( x ), not x gives x = - ( ! x ) (TRUE
// is -1).
void LeadingOperatorForm(Statement& st) {
    const OperatorEntry& op = OpsList[st.leadingOperator];
    OutList target = Slice(st, 0);
    Emit(st, "=");
    bool isNot = StrCompNoCase(op.text, "not") == 0;
    if (isNot) {
        Emit(st, "-");
        Emit(st, "(");
        Emit(st, op.replacement);
    } else if (op.kind == OPK_UNARY_CALL) {
        Emit(st, op.replacement);
        Emit(st, "(");
    } else if (op.kind == OPK_COPY || !op.replacement) {
        Emit(st, st.in[0]);
    } else {
        Emit(st, op.replacement);
    }
    EmitAll(st, target);
    if (op.kind == OPK_UNARY_CALL || isNot) Emit(st, ")");
}
