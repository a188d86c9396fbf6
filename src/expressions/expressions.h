// expressions.h - the expression reader that CON values, DAT data and method
// statements share: Spin's grammar and operator ranks, read into a tree of
// nodes. Private to the passes (src/expressions, src/declarations, src/methods).
//
// The reader has two modes. For constant expressions it reads literals, names,
// "@name", float()/trunc()/round() and the operators. For method code it also
// reads every operand form of a statement: calls with arguments, indexes,
// memory access and views, member calls of used objects, string(...),
// constant(...), lookup lists with ranges, "\" traps, the write-back operators
// before and after their targets, and assignments, which bind to the target
// in front of them and take the whole expression behind them (so they group
// from the right).
#pragma once

#include <vector>

#include "spinxlat.h"

enum NodeKind {
    NK_ATOM,      // a name or a literal
    NK_PAREN,     // "(" a ")"; `end` is the ")"
    NK_UNARY,     // prefix operator `tok` on a
    NK_BINARY,    // a `tok` b
    NK_FUNC,      // float/trunc/round ( a ) (constant expressions)
    NK_ADDRESS,   // "@": the name `tok` (constant expressions), or the operand a (method code)
    // Method code only.
    NK_CALL,      // a ( args ): b is the first argument, `end` the ")"
    NK_INDEX,     // a [ b ]: `end` is the "]"
    NK_MEMORY,    // byte/word/long [ a ]: `end` is the "]"
    NK_VIEW,      // a .byte / a .word / a .long
    NK_MEMBER,    // a .m (the method of an object array element)
    NK_POSTFIX,   // a followed by `tok` (~ ~~ ++ -- ?)
    NK_ASSIGN,    // target a, operator `tok`, value b
    NK_STRING,    // string ( ... ): the tokens from `at` to `end`
    NK_CONSTANT,  // constant ( ... ): a is the parenthesised expression
    NK_RANGE,     // a .. b, in an argument list or an index
    NK_TRAP,      // "\" a
};

struct Node {
    int kind;
    const char* tok;  // the atom, the operator or the function name
    int a = -1;
    int b = -1;
    int height = 1;   // levels of the tree below and including this node
    int at = -1;      // index of the node's own token
    int first = -1;   // index of the first token of the node's text
    int last = -1;    // index of its last token
    int end = -1;     // closing bracket, see the kinds
    int next = -1;    // next argument of a call
    int sep = -1;     // argument: the "," or ":" behind it, or the call's ")"
};

struct ExprParser {
    const TokenView& toks;
    size_t i = 0;
    std::vector<Node> nodes;
    bool failed = false;
    int depth = 0;
    bool method = false;  // read method code's operand forms and assignments
    explicit ExprParser(const TokenView& t, bool methodCode = false) : toks(t), method(methodCode) {}
};

// The tree's root, or -1 when the tokens are no expression the reader reads
// (also when they nest deeper than the reader goes: no input exhausts its stack).
int ParseExpression(ExprParser& p);
// The operator table's row of a whole token; word operators in any letter case.
const OperatorEntry* OperatorRow(const char* token);
bool IsReaderAtom(const char* token);
// float, trunc and round, which Spin evaluates at compile time.
bool IsFoldedFunction(const char* token);
// Comparisons and the logical operators: a TRUE of theirs is -1.
bool IsLogicalOperator(const char* op);
// How tightly C++ binds a binary operator written in place (13 for "*" down to
// 3 for "||"); 0 for a token C++ does not have as such an operator. Both
// writers add parentheses from it where C++ would group otherwise than Spin.
int CppPrecedence(const char* op);
