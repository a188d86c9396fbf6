// statement.h - the state of one method statement while it is translated, shared
// by the statement pipeline (statements.cpp), the operator rules (operators.cpp)
// and the operand rules (operands.cpp). Private to src/methods.
//
// A statement's cost stays linear in its length, however long or deeply nested
// the line: the ")" that close runtime calls are counted per input position
// rather than inserted into the input, bracket partners of the input are found
// once, and every closing bracket of the output remembers its opening one, so
// that the operand scans pass a bracket group in one step.
#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "spinxlat.h"

// The first character of a name.
inline bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// A token of decimal digits only.
inline bool IsDecimalNumber(const char* s) {
    if (!*s) return false;
    for (; *s; ++s)
        if (*s < '0' || *s > '9') return false;
    return true;
}

// Loop-header state of a statement line.
enum LoopState {
    LOOP_NONE = 0,       // an ordinary statement
    LOOP_FROM = 1,       // a repeat-from header
    LOOP_FROM_STEP = 2,  // a repeat-from header after its "step"
    LOOP_COUNT = 3,      // a counted repeat
};

// One statement: set up afresh for every statement line.
struct Statement {
    Translation& t;
    std::vector<char*>& in;  // input tokens of the line
    Out& out;                // the method output

    // Output tokens. `gap` holds, for each closing bracket token, the distance
    // back to its opening bracket (-1 when it has none) and 0 for other tokens;
    // `opens` the positions of the opening brackets still open, in order.
    std::deque<const char*> list;
    std::deque<int> gap;
    std::vector<int> opens;

    // Input side: `owed[j]` counts the ")" that close runtime calls in front of
    // input token j (j = count: at the end); `groupEnd[j]` is, for an opening
    // bracket at j, the position after its partner (count when it has none).
    std::vector<int> owed;
    std::vector<int> groupEnd;
    // The last right-operand scan that passed prefix operators: a scan that
    // starts anywhere from `from` to `primary` ends at `end`.
    int scanFrom = -1, scanPrimary = -1, scanEnd = -1;

    int i = 0;              // walk index into `in`
    int pendingParens = 0;  // ")" owed at the end of the statement
    bool needSemicolon = true;
    bool commentSeen = false;
    const char* comment = nullptr;  // trailing comment text after its "'"
    int loopState = LOOP_NONE;
    // Output positions in a repeat-from header: its "=" behind the variable,
    // and where the bound and the step begin once "to" and "step" are read.
    int loopEquals = 1, loopBound = -1, loopStep = -1;
    int leadingOperator = -1;  // OpsList row of an operator that begins the statement
    bool caseLabel = false;    // a case-label line takes no leading-operator form
    int labelColon = -1;       // input index of a case label's ":" (-1: none)
    // Output position behind the last target copy of an assignment form or an
    // abort trap: a later target never starts in front of it, so no line copies
    // a copy and the output stays linear in the input.
    int copyFloor = 0;
    // cogArg[j]: input token j begins a method call that cognew/coginit starts.
    std::vector<char> cogArg;
    // stackBytes[j]: the size argument of a cog's stack, written with its ","
    // in front of input token j (the ")" of that cognew or coginit).
    std::vector<const char*> stackBytes;
    // Texts of the input tokens the statement splits ("7..0", "x?").
    std::deque<std::string> pieces;
    // Open "[" of the statement, innermost last: true for the "[" of a memory
    // access (byte[...], word[...], long[...]), false for an index.
    std::vector<bool> brackets;
    bool print = true;  // false: the finished list is left in `list` (tests)
    bool inlineArm = false;  // the statement after a case label, on the label's line
    bool chainHead = false;  // a case written as a chain: "if (int32_t spin_case = value; true)"
    int depth = 0;  // 0 for a statement line, n for a part written on its own inside depth n - 1

    Statement(Translation& tr, std::vector<char*>& input, Out& o) : t(tr), in(input), out(o) {}
    int count() const { return static_cast<int>(in.size()); }
    int size() const { return static_cast<int>(list.size()); }
};

// Input tokens as the walk meets them: the k-th token after the current one (a
// ")" owed by a runtime call counts as a token), or "" past the end.
const char* Ahead(const Statement& st, int k);
inline const char* Next(const Statement& st) { return Ahead(st, 1); }

// Output list operations; they keep the bracket partners up to date.
void Emit(Statement& st, const char* text);
void EmitBefore(Statement& st, int at, std::initializer_list<const char*> texts);
void Truncate(Statement& st, int at);  // drops the tokens from `at` on
OutList Slice(const Statement& st, int from);  // the tokens from `from` on

// The statement pipeline: keyword tests, token loop, finish (statements.cpp).
void RunStatement(Statement& st);
void AbortTrap(Statement& st);
void LoopBound(Statement& st);
void LoopStep(Statement& st);
void TrailingComment(Statement& st);

// Splits the tokens the token loop takes apart: a range "a..b" into "a", "..",
// "b", and the random operator "?" from the name it stands beside (statements.cpp).
void SplitTokens(Statement& st);
// A Spin range "..": a runtime range in brackets, a case range in a label.
void Range(Statement& st);

// Operator rules (operators.cpp).
int IsVarChar(int c);
// Whether an operand can end with this output token.
bool EndsOperand(const char* t);
// Where the right operand of the operator at the walk index ends, and where the
// operand that the output ends with starts.
int NextOperandEnd(Statement& st, int start);
int PrevOperandStart(const Statement& st);
// The random operators: "?x" and "x?".
void RandomOperator(Statement& st);
int IsUnaryOp(const char* token);
// ".byte", ".word" or ".long" in any letter case: the suffix of a view.
bool IsViewWord(const char* token);
// "()" and "[0]": tokens that hold their own closing bracket.
int IsWholeBracket(const char* token);
template <class T>
int InsertToken(std::vector<T>& list, int index, T text) {
    list.insert(list.begin() + index, text);
    return static_cast<int>(list.size());
}

// A view of output tokens for LocatePrevVar: a plain array, or a statement's
// list with its bracket partners.
struct OutputTokens {
    const char* const* array = nullptr;
    const Statement* st = nullptr;
    const char* at(int j) const;
    int opener(int j) const;  // partner of a closing bracket at j, or -1
};
// First index of the operand that ends at `last` (0 when last is 0 or below).
int LocatePrevVar(const OutputTokens& list, int last);
inline int LocatePrevVar(const char* const* list, int last) { return LocatePrevVar(OutputTokens{list, nullptr}, last); }

// A view of input tokens for LocateNextVar: the tokens, their count, and
// optionally the owed ")" and the bracket partners of a statement.
struct InputTokens {
    const char* const* tok;
    int end;
    const int* owed = nullptr;
    const int* groupEnd = nullptr;
};
// First index at or after `start` that does not belong to the operand that
// begins at `start`, or `end`. `primary`, when given, receives the index of the
// operand's first token after its prefix operators.
int LocateNextVar(const InputTokens& list, int start, int* primary = nullptr);
inline int LocateNextVar(const char* const* list, int end, int start) {
    return LocateNextVar(InputTokens{list, end}, start);
}
// Fills `groupEnd` for the statement's input tokens (statements.cpp).
void FindGroups(Statement& st);
// Writes the ")" owed in front of input position j.
void EmitOwed(Statement& st, int j);
void TranslateToken(Statement& st);
void LeadingOperatorForm(Statement& st);

// Whether the input tokens from `from` to `to` are an expression whose
// evaluation has an effect (a call, an assignment, a write-back operator).
bool PartHasEffect(Statement& st, int from, int to);

// The expression of a statement from input index `start` on, written from the
// expression reader's tree when that changes what the statement computes
// (expression.cpp); false leaves the statement to the token loop.
bool WriteStatementExpression(Statement& st, int start);

// Operand rules (operands.cpp).
void TranslateOperand(Statement& st);
// The stack size argument of a cognew or coginit, in front of input token j.
void StackBytes(Statement& st, int j);

// The index of the ":" that ends a case label, outside brackets; -1 when there
// is none (statements.cpp).
int LabelColon(const std::vector<char*>& tokens);

// A PUB or PRI line that names a method (headers.cpp). The frame pre-pass and
// the method pass count the same headers, so that the n-th one finds its frame.
bool IsMethodHeader(const TokenList& line);
