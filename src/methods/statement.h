// statement.h - the state of one method statement while it is translated, shared
// by the statement pipeline (statements.cpp), the operator rules (operators.cpp)
// and the operand rules (operands.cpp). Private to src/methods.
#pragma once

#include <vector>

#include "spinxlat.h"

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
    std::vector<char*>& in;  // input tokens; the operator rules insert ")" tokens
    Out& out;                // the method output
    OutList list;            // output tokens of the statement
    int i = 0;               // walk index into `in`
    int pendingParens = 0;   // ")" owed at the end of the statement
    bool needSemicolon = true;
    bool commentSeen = false;
    const char* comment = nullptr;  // trailing comment text after its "'"
    int loopState = LOOP_NONE;
    int leadingOperator = -1;  // OpsList row of an operator that begins the statement
    bool caseLabel = false;    // a case-label line takes no leading-operator form
    // Open "[" of the statement, innermost last: true for the "[" of a memory
    // access (byte[...], word[...], long[...]), false for an index.
    std::vector<bool> brackets;
    bool print = true;  // false: the finished list is left in `list` (tests)

    Statement(Translation& tr, std::vector<char*>& input, Out& o) : t(tr), in(input), out(o) {}
    int count() const { return static_cast<int>(in.size()); }
    const char* next() const { return i + 1 < count() ? in[static_cast<size_t>(i) + 1] : ""; }
};

// The statement pipeline: keyword tests, token loop, finish (statements.cpp).
void RunStatement(Statement& st);
void AbortTrap(Statement& st);
void LoopBound(Statement& st);
void LoopStep(Statement& st);
void TrailingComment(Statement& st);

// Operator rules (operators.cpp).
int IsVarChar(int c);
int IsUnaryOp(const char* token);
template <class T>
int InsertToken(std::vector<T>& list, int index, T text) {
    list.insert(list.begin() + index, text);
    return static_cast<int>(list.size());
}
// First index of the operand that ends at `last` (0 when last is 0 or below).
int LocatePrevVar(const char* const* list, int last);
// First index at or after `start` that does not belong to the operand that
// begins at `start`, or `end`.
int LocateNextVar(const char* const* list, int end, int start);
void TranslateToken(Statement& st);
void LeadingOperatorForm(Statement& st);

// Operand rules (operands.cpp).
void TranslateOperand(Statement& st);
