// Method code for real-world Spin: split tokens (ranges, the random operator),
// ranges in lists and labels, names in their C++ spelling, calls through object
// arrays, the abort trap inside expressions, cognew/coginit of a method, and
// lines that must stay linear in their length.
#include <gtest/gtest.h>

#include <string>

#include "statement_fixture.h"

struct MethodCode : StatementFixture {
    MethodCode() {
        for (const char* n : {"x", "i", "new", "p"}) Declare(n, SYM_LOCAL);
        Declare("arr", SYM_VAR, 4);
        Declare("Blink", SYM_METHOD);
        Declare("delete", SYM_METHOD);
        Declare("stack", SYM_VAR, 8);
        Declare("LIMIT", SYM_CONST);
        AddObjectSymbol(t.syms, "ser", "lib/Full.Duplex");
        AddObjectSymbol(t.syms, "led", "Led");
    }
};

TEST_F(MethodCode, RangesAndLookups) {
    const StatementCase cases[] = {
        {"x := lookupz(i: 1, 2..4, \"ab\")", "x = lookupz ( i , 1 , spin_range ( 2 , 4 ) , 'a', 'b' ) ;"},
        {"x := LookDown(i: LIMIT..1)", "x = lookdown ( i , spin_range ( LIMIT , 1 ) ) ;"},
        {"x := lookup(i: $10..$1F)", "x = lookup ( i , spin_range ( 0x 10 , 0x 1F ) ) ;"},
        // A split range: each side is the whole list item.
        {"x := lookup(i: x >> 1 .. arr[2] + 1, 9)",
         "x = lookup ( i , spin_range ( SHR ( x , 1 ) , arr [ 2 ] + 1 ) , 9 ) ;"},
        {"outa[i..i + 3] := 0", "outa [ spin_range ( i , i + 3 ) ] = 0 ;"},
        {"x := INA[7..0]", "x = ina [ spin_range ( 7 , 0 ) ] ;"},
        // Outside brackets and labels a range stays as written; a float is no
        // range but one literal, its 32-bit pattern.
        {"x := 1..2", "x = 1 .. 2 ;"},
        {"x := 1.5", "x = 0x3FC00000 ;"},
        {"x := 1_0.2_5", "x = 0x41240000 ;"},
    };
    for (const StatementCase& c : cases) EXPECT_EQ(Tokens(c.spin), c.cpp) << c.spin;
}

TEST_F(MethodCode, RandomOperators) {
    const StatementCase cases[] = {
        {"x := ?i", "x = RAND_FWD ( i ) ;"},
        {"x := i?", "x = RAND_REV ( i ) ;"},
        {"?i", "RAND_FWD ( i ) ;"},
        {"i?", "RAND_REV ( i ) ;"},
        {"x := arr[1]? + ?arr[2]", "x = SPIN_SEQ ( SPIN_ADD , { RAND_REV ( arr [ 1 ] ) , RAND_FWD ( arr [ 2 ] ) } ) ;"},
        {"x := ?i >> 4", "x = SHR ( RAND_FWD ( i ) , 4 ) ;"},
        {"x := 1 << ?i", "x = 1 << ( RAND_FWD ( i ) & 31 ) ;"},
        {"x := ?", "x = ? ;"},  // no operand on either side
        {"x := \"a?\"", "x = 'a', '?' ;"},
    };
    for (const StatementCase& c : cases) EXPECT_EQ(Tokens(c.spin), c.cpp) << c.spin;
}

TEST_F(MethodCode, NamesAndBuiltins) {
    const StatementCase cases[] = {
        {"new := ser#BAUD", "new_ = Full_Duplex_BAUD ;"},
        {"x := led#ON + nobody#ON", "x = Led_ON + nobody#ON ;"},
        {"delete", "delete_ () ;"},
        {"x := ser.delete + ser.time(1)", "x = SPIN_SEQ ( SPIN_ADD , { ser.delete_ () , ser.time_ ( 1 ) } ) ;"},
        {"led[i].start(1)", "led [ i ] .start ( 1 ) ;"},
        {"led[i].delete", "led [ i ] .delete_ () ;"},
        {"x := RESULT + Result", "x = result + result ;"},
        {"p := @new", "p = ADDR ( & new_ ) ;"},
        {"x := Cnt + CLKFREQ + TRUE + PosX", "x = cnt + clkfreq + TRUE + POSX ;"},
        {"x := CogId + LockNew", "x = cogid () + locknew () ;"},
        {"REBOOT", "reboot () ;"},
        {"WaitCnt(CNT + 10)", "waitcnt ( cnt + 10 ) ;"},
        {"x := time + index", "x = time_ + index_ ;"},
    };
    for (const StatementCase& c : cases) EXPECT_EQ(Tokens(c.spin), c.cpp) << c.spin;
}

TEST_F(MethodCode, ResultIsTheDeclaredReturnName) {
    t.method.pubptr = "r";
    EXPECT_EQ(Tokens("RESULT := x"), "r = x ;");
    EXPECT_EQ(Tokens("return"), "return r ;");
}

TEST_F(MethodCode, CogStartsOfMethods) {
    const StatementCase cases[] = {
        {"x := cognew(Blink(3), @stack)", "x = cognew ( SPIN_COG ( Blink ( 3 ) ) , ADDR ( stack ) , sizeof(stack) ) ;"},
        {"cognew(Blink, @stack[4])", "cognew ( SPIN_COG ( Blink () ) , & stack [ 4 ] , sizeof(stack) - 4 * 1 ) ;"},
        // A stack whose size from its element on is not known here gets none.
        {"cognew(Blink, @stack[i])", "cognew ( SPIN_COG ( Blink () ) , & stack [ i ] ) ;"},
        {"cognew(Blink, p)", "cognew ( SPIN_COG ( Blink () ) , p ) ;"},
        {"COGINIT(i + 1, ser.run(x, 2), @stack)",
         "coginit ( i + 1 , SPIN_COG ( ser.run ( x , 2 ) ) , ADDR ( stack ) , sizeof(stack) ) ;"},
        {"coginit(f(1, 2), led[i].run, @stack)",
         "coginit ( f ( 1 , 2 ) , SPIN_COG ( led [ i ] .run () ) , ADDR ( stack ) , sizeof(stack) ) ;"},
        // Assembly and other values are passed as they are.
        {"x := cognew(@stack, 0)", "x = cognew ( ADDR ( stack ) , 0 ) ;"},
        {"x := cognew(p, 0)", "x = cognew ( p , 0 ) ;"},
        {"x := cognew(@stack, @PAR)", "x = cognew ( ADDR ( stack ) , ADDR ( & par ) ) ;"},
        {"x := cognew", "x = cognew () ;"},
    };
    for (const StatementCase& c : cases) EXPECT_EQ(Tokens(c.spin), c.cpp) << c.spin;
}

TEST_F(MethodCode, AbortTrapForms) {
    const StatementCase cases[] = {
        {"\\Blink(1)", "SPIN_TRAP ( Blink ( 1 ) ) ;"},
        {"x := \\Blink(1)", "x = SPIN_TRAP ( Blink ( 1 ) ) ;"},
        {"arr[i] := \\Blink(1) ' trapped", "arr [ i ] = SPIN_TRAP ( Blink ( 1 ) ) ; //  trapped"},
        {"x := \\Blink(1) * 2", "x = SPIN_TRAP ( Blink ( 1 ) ) * 2 ;"},
        {"if \\Blink(x) < 0", "if  ( SPIN_TRAP ( Blink ( x ) ) < 0 )"},
        {"x := 1 + \\ser.run", "x = 1 + SPIN_TRAP ( ser.run () ) ;"},
        {"x := \\\\\\Blink", "x = SPIN_TRAP ( Blink () ) ;"},
    };
    for (const StatementCase& c : cases) EXPECT_EQ(Tokens(c.spin), c.cpp) << c.spin;
}

// Lines that once doubled their output with every operator: an assignment form
// or an abort trap never copies an earlier copy, so the output stays linear.
TEST_F(MethodCode, RepeatedAssignmentsAndTrapsStayLinear) {
    for (const char* op : {" ===", " **=", " +=", " <>="}) {
        for (const char* head : {"a", "a) b ="}) {
            std::string line = head;
            for (int k = 0; k < 200; ++k) line += op;
            line += " b";
            EXPECT_LT(Tokens(line.c_str()).size(), 40 * line.size()) << op;
        }
    }
    std::string trap = "a) b = ";
    for (int k = 0; k < 200; ++k) trap += "\\";
    trap += "g";
    EXPECT_LT(Tokens(trap.c_str()).size(), 40 * trap.size());
    std::string mixed = "a) b = ";
    for (int k = 0; k < 200; ++k) mixed += "\\ **= ";
    mixed += "g";
    EXPECT_LT(Tokens(mixed.c_str()).size(), 40 * mixed.size());
    // The well-formed forms are unchanged.
    EXPECT_EQ(Tokens("x **= y"), "x = MULHIGH ( x , y ) ;");
    EXPECT_EQ(Tokens("x === y + 1"), "x = - ( x == ( y + 1 ) ) ;");
    EXPECT_EQ(Tokens("x += i **= 2"), "x += i = MULHIGH ( i , 2 ) ;");
}

// Chains and nests that the expression reader reads and the tree writer writes
// (assignments inside assignments, divisions of divisions, "or" with calls on
// the right): the output grows with the line, no faster.
TEST_F(MethodCode, TreeWrittenChainsStayLinear) {
    std::string assigns = "x := a";
    for (int k = 0; k < 150; ++k) assigns += " /= a";
    std::string nested = "x := a";
    for (int k = 0; k < 150; ++k) nested += " / (a";
    nested += std::string(150, ')');
    std::string ors = "x := a";
    for (int k = 0; k < 150; ++k) ors += " or (f(1)";
    ors += std::string(150, ')');
    std::string longChain = "x := a";
    for (int k = 0; k < 900; ++k) longChain += " + a // a";
    for (const std::string& line : {assigns, nested, ors, longChain}) {
        std::string out = Tokens(line.c_str());
        EXPECT_LT(out.size(), 12 * line.size()) << line.substr(0, 40);
        EXPECT_NE(out.find("SPIN_"), std::string::npos) << line.substr(0, 40);
    }
}
