// Operator rewriting: every token of a statement that the operator table knows
// is copied, renamed, rebuilt as a runtime call of its neighbouring operands, or
// expanded as an assignment; a statement that begins with an operator assigns
// the result back to its operand. There is no syntax tree and no precedence: an
// operator is rewritten where it stands, and a runtime call takes the operands
// that LocatePrevVar and LocateNextVar find next to it.
#include <cctype>
#include <cstring>

#include "methods/statement.h"

// The ")" that closes a runtime call, inserted into the input list where the
// right operand ends; the walk writes it when it gets there.
static char kCloseParen[] = ")";

static bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

int IsVarChar(int c) {
    unsigned char u = static_cast<unsigned char>(c);
    return std::isdigit(u) || std::isalpha(u) || u == '_';
}

int IsUnaryOp(const char* token) {
    if (!token[0] || !std::strchr(UnaryOps, token[0])) return 0;
    return token[1] == 0 || Same(token, "++") || Same(token, "--");
}

static bool IsIncDec(const char* t) { return Same(t, "++") || Same(t, "--"); }

// Output tokens that hold their own closing bracket: the call suffix "()", the
// index suffix "[0]" and the address cast "(long)". They open no group.
static bool IsSuffix(const char* t) { return Same(t, "()") || Same(t, "[0]"); }
static bool IsWholeBracket(const char* t) { return IsSuffix(t) || Same(t, "(long)"); }

// Statement texts that begin with a letter but are no operand: "return",
// "case", "default" and the keyword texts holding a blank ("if ", "switch (").
static bool IsKeywordText(const char* t) {
    if (!std::isalpha(static_cast<unsigned char>(t[0]))) return false;
    return Same(t, "return") || Same(t, "case") || Same(t, "default") || std::strchr(t, ' ');
}

// Whether an operand can end with this output token, so that an operator
// behind it is a binary one.
static bool EndsOperand(const char* t) {
    if (IsKeywordText(t)) return false;
    char c = t[0];
    return c == ')' || c == ']' || IsVarChar(c) || IsSuffix(t) || IsIncDec(t) || c == '\'' || c == '"';
}

int LocatePrevVar(const char* const* list, int last) {
    if (last <= 0) return 0;
    int j = last;
    if (IsIncDec(list[j])) --j;  // a postfix "++" or "--" belongs to its operand
    int d = 0;
    for (; j > 0; --j) {
        const char* tok = list[j];
        const char* prev = list[j - 1];
        char c = tok[0];
        if (!IsWholeBracket(tok)) {
            if (c == ')' || c == ']') ++d;
            else if (c == '(' || c == '[') --d;
        }
        if (d != 0) continue;                  // inside a bracket group
        if (IsSuffix(tok)) continue;           // "()" and "[0]" follow their name
        if (Same(prev, "0x")) continue;        // hexadecimal digits follow their "0x"
        if (IsVarChar(c) || c == '(') {
            if (IsVarChar(c) && (prev[0] == '(' || prev[0] == '[')) {
                if (Same(prev, "(long)")) continue;  // the cast belongs to the operand behind it
                return j;                            // a name right after an open bracket starts the operand
            }
            if (prev[0] == ')') continue;
            // The name in front of an argument list.
            if (c == '(' && !IsWholeBracket(tok) && IsVarChar(prev[0]) && !IsKeywordText(prev)) continue;
            // A unary operator in front, where no operand ends before it.
            if (IsUnaryOp(prev) && (j < 2 || !EndsOperand(list[j - 2]))) continue;
            return j;
        }
        if (c == '[') continue;  // the opening bracket of an index
        if (IsUnaryOp(tok) && Same(prev, "(long)")) continue;  // (long) & x
        return j;
    }
    return 0;
}

// Operators that stand in front of an operand: the unary operators, the
// unary-call operators and the address operators.
static bool IsPrefixOperator(const char* t) {
    if (IsUnaryOp(t) || Same(t, "@") || Same(t, "@@")) return true;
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

// The index after the bracket group that opens at j, or end.
static int SkipGroup(const char* const* list, int end, int j) {
    int d = 0;
    for (; j < end; ++j) {
        char c = list[j][0];
        if (c == '(' || c == '[') ++d;
        else if ((c == ')' || c == ']') && --d == 0) return j + 1;
    }
    return end;
}

int LocateNextVar(const char* const* list, int end, int start) {
    int j = start;
    while (j < end && IsPrefixOperator(list[j])) ++j;
    if (j >= end) return end;
    const char* t = list[j];
    if (t[0] == '(' || t[0] == '[') j = SkipGroup(list, end, j);
    else if (IsOperandWord(t)) ++j;
    else return j;  // a bracket without a partner, an operator or a comment
    // Argument lists, indexes, the byte and word views and a postfix "++"/"--".
    while (j < end) {
        t = list[j];
        if (t[0] == '(' || t[0] == '[') j = SkipGroup(list, end, j);
        else if (Same(t, ".byte") || Same(t, ".word") || IsIncDec(t)) ++j;
        else break;
    }
    return j;
}

static void Append(Statement& st, const char* text) { st.list.push_back(text); }

static int LastOut(const Statement& st) { return static_cast<int>(st.list.size()) - 1; }

// An operand follows the operator: another token that is no comment.
static bool OperandFollows(const Statement& st) { return st.i + 1 < st.count() && st.next()[0] != '\''; }

// The right side of an assignment operator is more than one token.
static bool LongRightSide(const Statement& st) {
    return st.i + 2 < st.count() && st.in[static_cast<size_t>(st.i) + 2][0] != '\'';
}

// NAME ( left , right ): the left operand is already written; the ")" waits in
// the input list behind the right operand.
static void BinaryCall(Statement& st, const OperatorEntry& op) {
    int e = LocateNextVar(st.in.data(), st.count(), st.i + 1);
    if (e == st.i + 1) {
        // Nothing that could be an operand behind it: written as it stands.
        TranslateOperand(st);
        return;
    }
    int s = LocatePrevVar(st.list.data(), LastOut(st));
    InsertToken(st.list, s, static_cast<const char*>("("));
    InsertToken(st.list, s, op.replacement);
    Append(st, ",");
    InsertToken(st.in, e, static_cast<char*>(kCloseParen));
}

// NAME ( operand ).
static void UnaryCall(Statement& st, const OperatorEntry& op) {
    int e = LocateNextVar(st.in.data(), st.count(), st.i + 1);
    if (e == st.i + 1) {
        TranslateOperand(st);  // no operand behind it: a post-clear or post-set form
        return;
    }
    Append(st, op.replacement);
    Append(st, "(");
    InsertToken(st.in, e, static_cast<char*>(kCloseParen));
}

// The whole left operand: the target of an assignment operator.
static OutList Target(const Statement& st) {
    int s = LocatePrevVar(st.list.data(), LastOut(st));
    return OutList(st.list.begin() + s, st.list.end());
}

// x OP= y gives x = NAME ( x , y ).
static void AssignCall(Statement& st, const OperatorEntry& op) {
    OutList target = Target(st);
    Append(st, "=");
    Append(st, op.replacement);
    Append(st, "(");
    st.list.insert(st.list.end(), target.begin(), target.end());
    Append(st, ",");
    st.pendingParens += 1;
    if (LongRightSide(st)) {
        Append(st, "(");
        st.pendingParens += 1;
    }
}

// x OP= y gives x = x OP y.
static void AssignCompare(Statement& st, const OperatorEntry& op) {
    OutList target = Target(st);
    Append(st, "=");
    st.list.insert(st.list.end(), target.begin(), target.end());
    Append(st, op.replacement);
    if (LongRightSide(st)) {
        Append(st, "(");
        st.pendingParens += 1;
    }
}

// The first-token rule: an operator that begins a statement is kept for the
// leading-operator form; "++", "--", "quit", "next" and the punctuation rows
// are written where they stand, and so is a case label's leading operator.
static bool TakesLeadingForm(const Statement& st, const char* tok, const OperatorEntry& op) {
    if (st.i != 0 || st.caseLabel || op.kind == OPK_SPECIAL) return false;
    return !IsIncDec(tok) && !Same(tok, "quit") && !Same(tok, "next");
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
        Append(st, tok);
        break;
    case OPK_RENAME:
        Append(st, op.replacement);
        break;
    case OPK_BINARY_CALL:
        BinaryCall(st, op);
        break;
    case OPK_UNARY_CALL:
        if (OperandFollows(st)) UnaryCall(st, op);
        else TranslateOperand(st);
        break;
    case OPK_ASSIGN_CALL:
        if (OperandFollows(st)) AssignCall(st, op);
        else TranslateOperand(st);
        break;
    case OPK_ASSIGN_COMPARE:
        if (OperandFollows(st)) AssignCompare(st, op);
        else TranslateOperand(st);
        break;
    default:
        TranslateOperand(st);
        break;
    }
}

// A statement made of an operator and its operand assigns the result back:
// -x gives x = - x, ||x gives x = ABS ( x ).
void LeadingOperatorForm(Statement& st) {
    const OperatorEntry& op = OpsList[st.leadingOperator];
    size_t k = st.list.size();
    Append(st, "=");
    if (op.kind == OPK_UNARY_CALL) {
        Append(st, op.replacement);
        Append(st, "(");
    } else if (op.kind == OPK_COPY || !op.replacement) {
        Append(st, st.in[0]);
    } else {
        Append(st, op.replacement);
    }
    for (size_t j = 0; j < k; ++j) {
        const char* again = st.list[j];
        st.list.push_back(again);
    }
    if (op.kind == OPK_UNARY_CALL) Append(st, ")");
}
