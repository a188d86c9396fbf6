// Operator rewriting: the operand scans, and whole statements whose operators
// are renamed, rebuilt as runtime calls or expanded as assignments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "statement_fixture.h"

using Tokens = std::vector<const char*>;

TEST(IsUnaryOp, UnaryOperatorsAreOneCharacterOrIncrementDecrement) {
    for (const char* t : {"+", "-", "~", "!", "&", "*", "++", "--"}) EXPECT_EQ(IsUnaryOp(t), 1) << t;
    for (const char* t : {"->", "&&", "**", "~~", "+=", "<<=", "", "a", "@", "||"}) EXPECT_EQ(IsUnaryOp(t), 0) << t;
}

TEST(IsVarChar, DigitsLettersAndUnderscore) {
    for (int c : {'0', '9', 'a', 'Z', '_'}) EXPECT_EQ(IsVarChar(c), 1) << char(c);
    for (int c : {int('$'), int('('), int('.'), int('"'), 0xE9, -23}) EXPECT_EQ(IsVarChar(c), 0) << c;
}

struct PrevCase {
    Tokens list;
    int want;
};

TEST(LocatePrevVar, FindsTheStartOfTheLeftOperand) {
    const PrevCase cases[] = {
        {{}, 0},
        {{"x"}, 0},
        {{"x", "=", "a"}, 2},
        {{"x", "=", "-", "a"}, 2},                 // a unary prefix belongs to the operand
        {{"x", "=", "b", "-", "a"}, 4},            // a binary minus does not
        {{"x", "=", "f", "(", "a", ")"}, 2},       // a call with its name
        {{"x", "=", "a", "[", "i", "]"}, 2},       // an element with its array
        {{"x", "=", "(", "a", "+", "1", ")"}, 2},  // a bracketed group
        {{"x", "=", "SHR", "(", "a", ",", "b", ")"}, 2},
        {{"x", "=", "LONG", "(", "p", ")", "[", "2", "]"}, 2},
        {{"BYTE", "(", "p", ")[0]"}, 0},
        {{"x", "=", "(", "a"}, 3},                 // a name right after "(" starts the operand
        {{"a", "[", "i"}, 2},                      // and right after "["
        {{"x", "=", "ADDR", "(", "buf", ")"}, 2},  // a call
        {{"p", "=", "&", "x", "[", "1", "]"}, 2},  // the address of an element
        {{"x", "=", "Start", "()"}, 2},            // a bare call's suffix
        {{"x", "=", "buf", "[0]"}, 2},             // a bare array's suffix
        {{"x", "=", "Start", "()", "+", "y"}, 5},  // "+" after a suffix is binary
        {{"x", "=", "0x", "FF"}, 2},               // hexadecimal digits with their "0x"
        {{"x", "=", "i", "++"}, 2},                // a postfix increment
        {{"return", "(", "a", ")"}, 1},            // a keyword is no call name
        {{"return", "-", "a"}, 1},                 // and ends no operand
        {{"if ", "(", "a"}, 2},
        {{"longjmp", "(envbuf,", "a"}, 2},
    };
    for (const PrevCase& c : cases) {
        std::string shown;
        for (const char* t : c.list) shown += std::string(t) + " ";
        EXPECT_EQ(LocatePrevVar(c.list.data(), static_cast<int>(c.list.size()) - 1), c.want) << shown;
    }
}

struct NextCase {
    Tokens list;
    int start;
    int want;
};

TEST(LocateNextVar, FindsTheEndOfTheRightOperand) {
    const NextCase cases[] = {
        {{"a", ">>", "b"}, 2, 3},
        {{"a", ">>"}, 2, 2},  // start at the end
        {{"b", ">>", "c"}, 0, 1},
        {{"-", "z"}, 0, 2},
        {{"(", "a", "+", "1", ")", "+"}, 0, 5},
        {{"f", "(", "a", ")", "+", "1"}, 0, 4},
        {{"a", "[", "i", "]", "[", "2", "]", "*"}, 0, 7},
        {{"byte", "[", "p", "]", "+"}, 0, 4},
        {{"y", ".byte", "[", "1", "]", "+"}, 0, 5},
        {{"i", "++", "+"}, 0, 2},
        {{"$FF", "+"}, 0, 1},
        {{"%10", "+"}, 0, 1},
        {{"b", ")", "+"}, 0, 1},        // the ")" of an enclosing group
        {{"i", "]"}, 0, 1},             // a "]" without a partner ends the operand
        {{"1", "and", "b"}, 0, 1},      // word operators end it
        {{"1", "to", "9"}, 0, 1},       // and so do the loop words
        {{"1", "step", "2"}, 0, 1},
        {{"@", "y", "+"}, 0, 2},        // an address
        {{"\"A\"", "+"}, 0, 1},         // a string literal
        {{"||", "b", "+"}, 0, 2},       // a unary-call operator with its operand
        {{"'comment"}, 0, 0},           // nothing
        {{"+", "'comment"}, 0, 1},
    };
    for (const NextCase& c : cases) {
        std::string shown;
        for (const char* t : c.list) shown += std::string(t) + " ";
        EXPECT_EQ(LocateNextVar(c.list.data(), static_cast<int>(c.list.size()), c.start), c.want) << shown;
    }
}

TEST(InsertToken, MovesTheTailUp) {
    std::vector<const char*> list = {"a", "c"};
    EXPECT_EQ(InsertToken(list, 1, static_cast<const char*>("b")), 3);
    EXPECT_STREQ(list[1], "b");
    EXPECT_STREQ(list[2], "c");
}

struct Operators : StatementFixture {
    Operators() {
        for (const char* n : {"a", "b", "c", "i", "x", "y", "z", "p"}) Declare(n, SYM_LOCAL);
        Declare("buf", SYM_VAR, 2);
        Declare("Start", SYM_METHOD);
    }
};

TEST_F(Operators, WorkedExamples) {
    const StatementCase cases[] = {
        {"x := y ** z", "x = MULHIGH ( y , z ) ;"},
        {"x := a + b >> 2", "x = a + SHR ( b , 2 ) ;"},
        {"x := -a >> b", "x = SHR ( - a , b ) ;"},
        {"x := b - a >> c", "x = b - SHR ( a , c ) ;"},
        {"x := a >> b >> c", "x = SHR ( SHR ( a , b ) , c ) ;"},
        {"x := y #> 0 <# 9", "x = LIM_MAX ( LIM_MIN ( y , 0 ) , 9 ) ;"},
        {"x := f(a) ** 2", "x = MULHIGH ( f ( a ) , 2 ) ;"},
        {"x := a[i] ** 2", "x = MULHIGH ( a [ i ] , 2 ) ;"},
        {"x := y ** (a + 1)", "x = MULHIGH ( y , ( a + 1 ) ) ;"},
        {"x := y ** -z", "x = MULHIGH ( y , - z ) ;"},
        {"x := f(c, a >> b)", "x = f ( c , SHR ( a , b ) ) ;"},
        {"x := a + b << 2", "x = a + ( b << 2 ) ;"},
        {"x >>= 1", "x = SHR ( x , 1 ) ;"},
        {"x >>= y + 1", "x = SHR ( x , ( y + 1 ) ) ;"},
        {"x #>= 0", "x = LIM_MIN ( x , 0 ) ;"},
        {"x === y", "x = - ( x == y ) ;"},
        {"x === y + 1", "x = - ( x == ( y + 1 ) ) ;"},
        {"-x", "x = - x ;"},
        {"!x", "x = ~ x ;"},
        {"not x", "x = - ( ! x ) ;"},
        {"++x", "++ x ;"},
        {"quit", "break ;"},
        // The three whose operators contain a bar.
        {"||x", "x = ABS ( x ) ;"},
        {"x := ||y + 1", "x = ABS ( y ) + 1 ;"},
        {"x |<= 3", "x = DEC ( x , 3 ) ;"},
    };
    for (const StatementCase& c : cases) EXPECT_EQ(Tokens(c.spin), c.cpp) << c.spin;
}

TEST_F(Operators, EdgeCases) {
    const StatementCase cases[] = {
        {"--x", "-- x ;"},
        {"next", "continue ;"},
        {"return -x", "return - x ;"},  // no leading operator after a keyword
        {"x~", "x = 0 ;"},              // a unary-call operator with nothing behind it
        {"x >>=", "x >>= ;"},           // an assignment operator with nothing behind it
        {"x <#= 10 ' cap", "x = LIM_MAX ( x , 10 ) ; //  cap"},
        {"if y >>= 1", "if  ( y = SHR ( y , 1 ) )"},
        {"~x", "x = SEXB ( x ) ;"},
        {"~~x", "x = SEXW ( x ) ;"},
        {"^^x", "x = SQRT ( x ) ;"},
        {"x := a <> b and c", "x = - ( a != b && c ) ;"},
        {"x ~>= 2", "x >>= 2 ;"},
        {"x //= 3", "x %= 3 ;"},
        {"x **= 3", "x = MULHIGH ( x , 3 ) ;"},
        {"x := a -> 1 <- 2 >< 3 ~> 4", "x = SAR ( REV ( ROL ( ROR ( a , 1 ) , 2 ) , 3 ) , 4 ) ;"},
        {"x := |<a + >|b", "x = DEC ( a ) + ENC ( b ) ;"},
    };
    for (const StatementCase& c : cases) EXPECT_EQ(Tokens(c.spin), c.cpp) << c.spin;
}

TEST_F(Operators, LeadingOperatorComesBeforeTheSemicolonAndTheComment) {
    EXPECT_EQ(Text("-x ' negate"), "  x = - x; // negate\n");
    EXPECT_EQ(Text("||buf"), "  buf[0]= ABS(buf[0]);\n");
}

TEST_F(Operators, StatementBeginningWithTheAbortTrapTakesTheTrapForm) {
    EXPECT_EQ(Tokens("\\f(1)"), "SPIN_TRAP ( f ( 1 ) ) ;");
}

// The remaining classification gaps of the scans are closed so that the runtime
// calls get the operands the source means.
TEST_F(Operators, OperandScansRefined) {
    const StatementCase cases[] = {
        {"x := (a >> b)", "x = ( SHR ( a , b ) ) ;"},
        {"x := @buf >> 1", "x = SHR ( ADDR ( buf ) , 1 ) ;"},
        {"x := @y >> 1", "x = SHR ( ADDR ( & y ) , 1 ) ;"},
        {"x := a[i >> 1]", "x = a [ SHR ( i , 1 ) ] ;"},
        {"x := Start >> 1", "x = SHR ( Start () , 1 ) ;"},
        {"x := buf >> 1", "x = SHR ( buf [0] , 1 ) ;"},
        {"x := Start + y ** 2", "x = SPIN_SEQ ( SPIN_ADD , { Start () , MULHIGH ( y , 2 ) } ) ;"},  // Start may change y
        {"x := $FF >> 1", "x = SHR ( 0x FF , 1 ) ;"},
        {"x := a >> 1 and b", "x = - ( SHR ( a , 1 ) && b ) ;"},
        {"x := a >> 1 or not b", "x = - ( SHR ( a , 1 ) || ! b ) ;"},
        {"x := a ** @y", "x = MULHIGH ( a , ADDR ( & y ) ) ;"},
        {"x := a >> \"A\"", "x = SHR ( a , 'A' ) ;"},
        {"x := a ** ||b", "x = MULHIGH ( a , ABS ( b ) ) ;"},
        {"x := a ** ^^b + 1", "x = MULHIGH ( a , SQRT ( b ) ) + 1 ;"},
        {"x := i++ >> 1", "x = SHR ( i ++ , 1 ) ;"},
        {"x := a >> ++i", "x = SHR ( a , ++ i ) ;"},
        {"x := a >>", "x = a >> ;"},  // no operand to call with
        {"return (a + b) >> 1", "return SHR ( ( a + b ) , 1 ) ;"},
        {"return -a >> 1", "return SHR ( - a , 1 ) ;"},
        {"if a >> 1", "if  ( SHR ( a , 1 ) )"},
        {"x := f(@y) ** 2", "x = MULHIGH ( f ( ADDR ( & y ) ) , 2 ) ;"},
        {"x := a >> y.byte[1]", "x = SHR ( a , BYTE ( ADDR ( & y ) ) [ 1 ] ) ;"},
        {"x := a >> byte[p]", "x = SHR ( a , BYTE ( p )[0] ) ;"},
    };
    for (const StatementCase& c : cases) EXPECT_EQ(Tokens(c.spin), c.cpp) << c.spin;
}

TEST_F(Operators, AssignmentFormsCopyTheWholeTarget) {
    const StatementCase cases[] = {
        {"a[i] >>= 1", "a [ i ] = SHR ( a [ i ] , 1 ) ;"},
        {"byte[p] #>= 0", "BYTE ( p )[0] = LIM_MIN ( BYTE ( p )[0] , 0 ) ;"},
        {"buf[i + 1] === y", "buf [ i + 1 ] = - ( buf [ i + 1 ] == y ) ;"},
        {"a[i] := \\f(1)", "a [ i ] = SPIN_TRAP ( f ( 1 ) ) ;"},
        {"buf := \\Start", "buf [0] = SPIN_TRAP ( Start () ) ;"},
    };
    for (const StatementCase& c : cases) EXPECT_EQ(Tokens(c.spin), c.cpp) << c.spin;
}

TEST_F(Operators, OwedParenthesesCloseEveryOpening) {
    EXPECT_EQ(Text("if y >>= 1"), "  if (y = SHR(y, 1))\n");
    EXPECT_EQ(Text("x >>= y + 1 ' shift"), "  x = SHR(x, (y + 1)); // shift\n");
}

TEST_F(Operators, NegativeCaseLabelTakesNoLeadingOperatorForm) {
    t.method.level = 2;
    t.method.levind = {0, 2, 4};
    t.method.levtype = {BLK_PLAIN, BLK_CASE, BLK_PLAIN};
    t.method.levstr = {"", "", ""};
    EXPECT_EQ(Tokens("-1:"), "case - 1 :");
}

TEST_F(Operators, ListsGrowPastFourHundredTokens) {
    // 300 additions of a runtime call: every list grows, nothing is lost.
    std::string line = "x := y";
    std::string want = "x = y";
    for (int k = 0; k < 300; ++k) {
        line += " + a ** 2";
        want += " + MULHIGH ( a , 2 )";
    }
    want += " ;";
    EXPECT_EQ(Tokens(line.c_str()), want);
    EXPECT_EQ(Tokens("-y"), "y = - y ;");  // nothing left over for the next statement
}

// The statement's bookkeeping lets the scans pass a bracket group in one step;
// they must find what a token-by-token walk finds.
TEST_F(Operators, GroupStepsFindWhatTheWalkFinds) {
    const char* lines[] = {
        "x := a >> b >> c >> (a + b) ** f(a, b >> c)",
        "x := SHR(a) + -(b ** c)[i] #> byte[p][1] <# @buf[a ** b]",
        "if ((a >> b) ** (c #> 1)) and f(g(a), b)",
        "a[i] >>= b ** (c + y.byte[a >> 1])",
        "x := ||a ** ^^(b >> c) + \\f(a >> b)",
        "x := (a ** (b ** (c ** (a ** b))))",
        "x := ((a) b ** ] c [ >> ) d",
    };
    for (const char* line : lines) {
        TokenList tl;
        tokenize(tl, line);
        Statement st(t, tl.tok, out);
        st.print = false;
        RunStatement(st);
        OutList flat = Slice(st, 0);
        for (int last = 0; last < st.size(); ++last)
            EXPECT_EQ(LocatePrevVar(OutputTokens{nullptr, &st}, last), LocatePrevVar(flat.data(), last))
                << line << " up to " << last;

        TokenList again;
        tokenize(again, line);
        Statement fresh(t, again.tok, out);
        FindGroups(fresh);
        InputTokens grouped{again.tok.data(), again.count(), nullptr, fresh.groupEnd.data()};
        for (int start = 0; start <= again.count(); ++start)
            EXPECT_EQ(LocateNextVar(grouped, start), LocateNextVar(again.tok.data(), again.count(), start))
                << line << " from " << start;
    }
}

// Long lines of nested runtime calls translate whole; the scans pass each
// finished call in one step, so the cost stays linear in the line.
TEST_F(Operators, LongChainsOfRuntimeCalls) {
    const int n = 20000;
    std::string chain = "x := a", unary = "x := ";
    for (int k = 0; k < n; ++k) {
        chain += " ** b";
        unary += "|| ";
    }
    unary += "y";
    std::string left = Tokens(chain.c_str());
    std::string wantLeft = "x =";
    for (int k = 0; k < n; ++k) wantLeft += " MULHIGH (";
    wantLeft += " a";
    for (int k = 0; k < n; ++k) wantLeft += " , b )";
    EXPECT_EQ(left, wantLeft + " ;");
    std::string wantUnary = "x =";
    for (int k = 0; k < n; ++k) wantUnary += " ABS (";
    wantUnary += " y";
    for (int k = 0; k < n; ++k) wantUnary += " )";
    EXPECT_EQ(Tokens(unary.c_str()), wantUnary + " ;");
}
