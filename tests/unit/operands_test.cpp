// Operands and memory access: literals, addresses, memory views, the string
// constructor and names with their suffixes, one statement at a time.
#include <gtest/gtest.h>

#include <string>

#include "statement_fixture.h"

// Runs one Spin statement at a time through the translator and compares the C++ that comes out.
// The constructor declares the symbols first, because the same source text translates differently
// for a local, an array, a method or an unknown name. Tests then compare either the output tokens
// joined by blanks, which shows where each token ends, or the finished line with its indentation,
// comment and newline. gtest builds a new fixture for each test, but the statements inside one
// test share its symbols and state.
struct Operands : StatementFixture {
    Operands() {
        for (const char* n : {"x", "y", "p", "c", "i"}) Declare(n, SYM_LOCAL);
        Declare("buf", SYM_VAR, 2);
        Declare("count", SYM_VAR);
        // Being declared as a method is what gives a bare Start its "()"; an undeclared name such
        // as cnt gets no suffix.
        Declare("Start", SYM_METHOD);
        Declare("table", SYM_DAT, 4);
        // A size of 1 counts as a scalar, so a bare single stays as it is, while table with size 4
        // becomes "table [0]".
        Declare("single", SYM_DAT, 1);
        // The two names show up in different places: obj.start keeps the variable's name, while
        // obj#LIMIT takes the other one and becomes motor_LIMIT.
        AddObjectSymbol(t.syms, "obj", "motor");
    }
};

TEST_F(Operands, WorkedExamples) {
    const StatementCase cases[] = {
        {"x := $FF_FF", "x = 0x FFFF ;"},
        {"x := %1010", "x = 0xa ;"},
        {"x := 1_000", "x = 1000 ;"},
        {"x~", "x = 0 ;"},
        {"x~~", "x = -1 ;"},
        {"p := @x", "p = ADDR ( & x ) ;"},
        {"p := @buf", "p = ADDR ( buf ) ;"},
        {"p := @buf[2]", "p = & buf [ 2 ] ;"},
        {"byte[p] := 1", "BYTE ( p )[0] = 1 ;"},
        {"x := long[p][2]", "x = LONG ( p ) [ 2 ] ;"},
        {"x := y.byte[1]", "x = BYTE ( ADDR ( & y ) ) [ 1 ] ;"},
        {"x := y.word", "x = WORD ( ADDR ( & y ) ) ;"},
        {"x := constant(3 * 4)", "x = ( 3 * 4 ) ;"},
        {"Start", "Start () ;"},
        {"Start(1)", "Start ( 1 ) ;"},
        {"obj.start", "obj.start () ;"},
        {"x := buf", "x = buf [0] ;"},
        {"x := buf + 1", "x = buf [0] + 1 ;"},
        {"x := buf[3]", "x = buf [ 3 ] ;"},
        {"x := Count", "x = count ;"},
    };
    for (const StatementCase& c : cases) EXPECT_EQ(Tokens(c.spin), c.cpp) << c.spin;
}

TEST_F(Operands, EdgeCases) {
    const StatementCase cases[] = {
        {"c := \"A\"", "c = 'A' ;"},
        {"c := \"AB\"", "c = 'A', 'B' ;"},
        {"x := byte", "x = byte ;"},              // no "[" behind it
        {"x := BYTE[p]", "x = BYTE ( p )[0] ;"},  // any letter case
        {"x := Word[p] + LONG[p]", "x = WORD ( p )[0] + LONG ( p )[0] ;"},
        {"p := @Count", "p = ADDR ( & count ) ;"},  // the definition's spelling after "@" too
        {"x := string y", "x = ;"},               // "string" without a list
        {"x := string", "x = ;"},
        {"p := @", "p = @ ;"},
        {"x := constant", "x = ;"},
        {"x := CONSTANT(1)", "x = ( 1 ) ;"},
        {"x := table", "x = table [0] ;"},        // a DAT array
        {"x := single", "x = single ;"},          // a DAT scalar
        {"x := 3.14", "x = 0x4048F5C3 ;"},        // a number with a point is no call: a float's bits
        {"x := \"a.b\"", "x = 'a', '.', 'b' ;"},  // nor a string with a period
        {"x := obj#LIMIT", "x = motor_LIMIT ;"},  // the used object's header constant
        {"x := cnt", "x = cnt ;"},                // undeclared names pass unchanged
        {"waitcnt(cnt + 80_000)", "waitcnt ( cnt + 80000 ) ;"},
        {"x := %%13", "x = 0x7 ;"},
    };
    for (const StatementCase& c : cases) EXPECT_EQ(Tokens(c.spin), c.cpp) << c.spin;
}

TEST_F(Operands, SuffixesComeBeforeAComment) {
    // The added suffix and the ";" must both go in before the comment, since anything behind "//"
    // would be lost to the C++ compiler.
    EXPECT_EQ(Text("Start ' go"), "  Start(); // go\n");
    EXPECT_EQ(Text("x := buf ' first"), "  x = buf[0]; // first\n");
    EXPECT_EQ(Text("x~ ' clear"), "  x = 0; // clear\n");
}

TEST_F(Operands, OneCharacterStringsAreEscapedCharacterLiterals) {
    // Unescaped, the quote would end the character literal early, and the lone backslash of the
    // next case would escape the closing quote.
    EXPECT_EQ(Tokens("c := \"'\""), "c = '\\'' ;");
    EXPECT_EQ(Tokens("c := \"\\\""), "c = '\\\\' ;");
}

TEST_F(Operands, AddressOfAnUndeclaredNameTakesAmpersand) {
    EXPECT_EQ(Tokens("p := @result"), "p = ADDR ( & result ) ;");
    EXPECT_EQ(Tokens("p := @other.thing"), "p = ADDR ( & other.thing ) ;");
}

TEST_F(Operands, MemoryAccessesNest) {
    EXPECT_EQ(Tokens("x := byte[buf[1]]"), "x = BYTE ( buf [ 1 ] )[0] ;");
    EXPECT_EQ(Tokens("x := byte[long[p]]"), "x = BYTE ( LONG ( p )[0] )[0] ;");
    // The "]" behind 2 closes buf's index, not WORD's, so each closing bracket has to be matched
    // to its own opening one.
    EXPECT_EQ(Tokens("x := word[p][buf[2]] + 1"), "x = WORD ( p ) [ buf [ 2 ] ] + 1 ;");
    EXPECT_EQ(Tokens("long[p][1] := byte[p + buf[i]]"), "LONG ( p ) [ 1 ] = BYTE ( p + buf [ i ] )[0] ;");
}

TEST_F(Operands, ViewsWrapTheWholeOperand) {
    EXPECT_EQ(Tokens("x := buf[2].byte[1]"), "x = BYTE ( & buf [ 2 ] ) [ 1 ] ;");
    EXPECT_EQ(Tokens("x := buf.byte[1]"), "x = BYTE ( & buf [0] ) [ 1 ] ;");
    EXPECT_EQ(Tokens("x := -y.word[1]"), "x = - WORD ( ADDR ( & y ) ) [ 1 ] ;");
    EXPECT_EQ(Tokens("y.byte[0] := 7"), "BYTE ( ADDR ( & y ) ) [ 0 ] = 7 ;");
    EXPECT_EQ(Tokens(".byte"), ";");  // nothing to view
}

// The pool text of a string constructor, as the statement's last operand.
static std::string StringText(const std::string& tokens) {
    if (tokens.find("[] {") != std::string::npos)  // the computed form: the whole lambda
        return tokens.substr(tokens.find("[] {"), tokens.rfind("()") + 2 - tokens.find("[] {"));
    size_t at = tokens.find("SPIN_STR ( ");
    if (at == std::string::npos) return "?";
    std::string rest = tokens.substr(at + 11);
    return rest.substr(0, rest.size() - 4);  // less " ) ;"
}

TEST_F(Operands, StringConstructor) {
    const StatementCase cases[] = {
        {"p := string(\"ab\", 13, $0A)", "\"ab\\x0d\\x0a\""},  // twelve characters
        {"p := string(\"a\", (1))", "\"a\\x01\""},             // nested parentheses
        {"p := string(\"x\", 1_0)", "\"x\\x0a\""},              // "_" separates digits
        {"p := string(300, $1FF)", "\"\\x2c\\xff\""},           // the low 8 bits
        {"p := string(%1010, %%33)", "\"\\x0a\\x0f\""},
        {"p := string(\"a\\b\")", "\"a\\\\b\""},                // a backslash is escaped
        {"p := string(\"A\" + 2, 48 + 7, $20 | 1)", "\"\\x43\\x37\\x21\""},  // constant expressions
        {"p := string(\"a\", $, \"b\")",                      // no value: C++ is to compute it
         "[] { static const char s[] = {'a', char(0x), 'b', 0}; return SPIN_STR(s); }()"},
        {"p := string(13, \"a\")", "\"\\x0d\"\"a\""},           // the escape keeps two digits
        {"p := string(13, \"g\")", "\"\\x0dg\""},
        {"p := string(13, \"\", \"F\")", "\"\\x0d\"\"F\""},
        {"p := STRING(\"hi\")", "\"hi\""},
        {"p := string()", "\"\""},
    };
    for (const StatementCase& c : cases) EXPECT_EQ(StringText(Tokens(c.spin)), c.cpp) << c.spin;
    EXPECT_EQ(Tokens("Print(string(\"ok\"), 1)"), "Print ( SPIN_STR ( \"ok\" ) , 1 ) ;");
    EXPECT_EQ(Text("Print(string(\"ok\", 13))"), "  Print(SPIN_STR(\"ok\\x0d\"));\n");
}

TEST_F(Operands, LongLiteralsAreKeptWhole) {
    std::string text(40, 'z');
    std::string line = "x := \"" + text + "\"";
    std::string want = "x = ";
    for (int k = 0; k < 40; ++k) want += std::string(k ? ", " : "") + "'z'";
    want += " ;";
    EXPECT_EQ(Tokens(line.c_str()), want);
    // 150 digits fit no integer type, so this passes only if the digits are carried over as text.
    std::string digits(150, '7');
    EXPECT_EQ(Tokens(("x := " + digits).c_str()), "x = " + digits + " ;");
    EXPECT_EQ(StringText(Tokens(("p := string(\"" + text + "\")").c_str())), "\"" + text + "\"");
}

// Values Spin computes at compile time come from the constant reader; @@x is
// the address x holds.
TEST_F(Operands, CompileTimeValuesAndAbsoluteAddresses) {
    const StatementCase cases[] = {
        {"x := 2.5", "x = 0x40200000 ;"},
        {"x := constant(1.5 * 2.0)", "x = 0x40400000 ;"},
        {"x := trunc(2.7) + 1", "x = 2 + 1 ;"},
        {"x := ROUND(-2.5)", "x = -2 ;"},
        {"x := ||constant(-1.5) >> 1", "x = SHR ( ABS ( int32_t(0xBFC00000) ) , 1 ) ;"},
        {"x := float(i)", "x = float ( i ) ;"},   // no constant: as written
        {"x := constant(i + 1)", "x = ( i + 1 ) ;"},
        {"p := @@table[i]", "p = ( spin_base + ( table [ i ] ) ) ;"},
        {"p := @@x + 4", "p = ( spin_base + ( x ) ) + 4 ;"},
    };
    for (const StatementCase& c : cases) EXPECT_EQ(Tokens(c.spin), c.cpp) << c.spin;
}
