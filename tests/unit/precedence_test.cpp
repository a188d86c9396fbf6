// Precedence warnings: which statements group their operators otherwise in Spin
// than in the C++ the method pass writes, the statement text a warning quotes,
// and the warnings of a whole run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "spinxlat.h"

namespace {

int Differs(const char* statement) {
    TokenList tl;
    tokenize(tl, statement);
    return PrecedenceDiffers(tl);
}

// Each case worked out from both tables. Spin, tightest first: unary; shifts
// and rotates; &; | ^; * ** / //; + -; #> <#; comparisons; not; and; or;
// assignments. C++ as written: runtime calls (SHR, SAR, ROR, ROL, REV, MULHIGH,
// LIM_MIN, LIM_MAX) bind their neighbours; then * / %; + -; <<; < > <= >=;
// == !=; &; ^; |; &&; ||; assignments.
TEST(PrecedenceDiffers, StatementsThatComputeSomethingElseInCpp) {
    const char* cases[] = {
        "a + b << 2",           // Spin a + (b << 2), C++ (a + b) << 2
        "a << 2 + b",           // Spin (a << 2) + b, C++ a << (2 + b)
        "x & $FF == 0",         // Spin (x & $FF) == 0, C++ x & ($FF == 0)
        "a * b & c",            // Spin a * (b & c)
        "a & b + c",            // Spin (a & b) + c
        "a | b ^ c",            // Spin (a | b) ^ c, C++ a | (b ^ c)
        "not a == b",           // Spin not (a == b), C++ (!a) == b
        "a and not b == c",
        "a + b #> 0",           // Spin (a + b) #> 0, C++ a + LIM_MIN(b, 0)
        "x := a + b <# 9",
        "a * b ** c",           // Spin (a * b) ** c, C++ a * MULHIGH(b, c)
        "a / b ** c",
        "a ** b >> c",          // Spin a ** (b >> c), C++ SHR(MULHIGH(a, b), c)
        "a << b >> c",          // Spin (a << b) >> c, C++ a << SHR(b, c)
        "a == b < c",           // Spin (a == b) < c, C++ a == (b < c)
        "x <= a == b",          // Spin's "<=" assigns: x <= (a == b)
        "x := a + b << 2",
        "x += a << 2 + b",
        "if x & $FF == 0",
        "return a | b ^ c",
        "repeat i from 0 to n - 1 << 2",
        "f(a + b << 2)",        // inside an argument list
        "x := y[a * b & c]",    // inside an index
        "x := (a + (b | c ^ d))",
        "1: y := a + b << 2",   // a statement on a case label
        "x := -a + b << 1",
        "\\f(a) + b << 2",
        "x := a + b << 2 ' and a comment",
        "x := a AND NOT b == c",  // word operators in any letter case
        "x := lookup(i: 1..a + b << 2)",
    };
    for (const char* c : cases) EXPECT_EQ(Differs(c), 1) << c;
}

TEST(PrecedenceDiffers, StatementsThatGroupAlikeInBoth) {
    const char* cases[] = {
        "a + b * c",
        "a * b + c",
        "a & b | c",
        "a | b & c",
        "a ^ b | c",            // one level in Spin, left first; ^ before | in C++
        "a + b >> 2",           // a + SHR(b, 2)
        "a >> 1 + b",           // SHR(a, 1) + b
        "a >> b ** c",          // MULHIGH(SHR(a, b), c)
        "a ** b * c",
        "y #> 0 <# 9",          // LIM_MAX(LIM_MIN(y, 0), 9)
        "a == b and c == d",
        "a < b == c",
        "a - b - c",
        "not a",
        "not a and b",
        "not (a == b)",
        "(a + b) << 2",
        "a + (b << 2)",
        "f(a + b, c << 2)",
        "x := -a >> b",
        "x := a - -b * c",
        "x := ||a + b",
        "x := y",
        "x >>= y + 1",          // x = SHR(x, (y + 1))
        "x === y + 1",
        "if a <= b + 1",
        "x := a << 2 ' a + b << 2",
        "repeat i from 0 to 10 step 2",
        "x := byte[p] & $FF",
        "x := buf.byte[i + 1] << 2",
        "x := lookupz(i: 1, 2, 3)",
        "x := lookup(i: a << 1..b + 1)",  // the ends of a range are two expressions
        "case a << 1 .. b + 1",
        "x := @buf + 4",
        "x~",
        "x++",
        "++x << 2",
        "x := y~ + 1",
        "result := a",
        "<< + a",               // malformed lines: no operand where one belongs
        ") ) a + b",
        "",
    };
    for (const char* c : cases) EXPECT_EQ(Differs(c), 0) << c;
}

TEST(PrecedenceDiffers, EveryBinaryOperatorHasACppRank) {
    // A row of the operator table that a change writes in a form this check
    // does not know would make it guess; this keeps the two in step.
    const char* operators[] = {"->", "<-", ">>", "<<", "~>", "><", "&", "|", "^", "*", "**", "/", "//",
                               "+",  "-",  "#>", "<#", "<",  ">",  "<>", "==", "=<", "=>", "and", "or",
                               ":=", "+=", "-=", "*=", "/=", "//=", "**=", "&=", "|=", "^=", "<<=",
                               ">>=", "~>=", "->=", "<-=", "><=", "#>=", "<#=", "===", "<>=", "=<=",
                               "=>=", "<=", ">="};
    for (const char* op : operators) EXPECT_GE(CppBinaryRank(op), 0) << op;
    EXPECT_EQ(CppBinaryRank("x"), -1);
}

TEST(PrecedenceDiffers, LongLinesStayLinear) {
    // A chain of 100,000 operators and as many nested brackets: no recursion,
    // no quadratic copying.
    std::string chain = "x := a";
    for (int i = 0; i < 100000; ++i) chain += " + a";
    EXPECT_EQ(Differs(chain.c_str()), 0);
    chain += " << 2";
    EXPECT_EQ(Differs(chain.c_str()), 1);
    std::string nested = "x := " + std::string(100000, '(') + "a" + std::string(100000, ')');
    EXPECT_EQ(Differs(nested.c_str()), 0);
}

TEST(StatementText, WithoutIndentationAndTrailingComment) {
    const struct {
        const char* text;
        const char* statement;
    } cases[] = {
        {"  x := a + b << 2", "x := a + b << 2"},
        {"\tx := 1   ' note", "x := 1"},
        {"  s := string(\"it's\") + a << 2 ' c", "s := string(\"it's\") + a << 2"},
        {"x := 1\t", "x := 1"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StatementText(c.text), c.statement) << c.text;
}

// A whole run: the warnings name the file as opened and the physical line, quote
// the statement without its brace and "'" comments, and change nothing else.
TEST(PrecedenceWarnings, ARunReportsEachStatementOnce) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("spinxlat_precedence_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path spin = dir / "demo.spin";
    {
        std::ofstream f(spin, std::ios::binary);
        f << "CON\n"
             "  K = 1 + 2 << 3\n"  // CON values are not method statements
             "PUB main | a, b\n"
             "  a := b + 1 << 2 ' shift\n"
             "  a := (b + 1) << 2\n"
             "  { a note\n"
             "    across lines }\n"
             "  if a & 1 == 0 { test }\n"
             "    b := a * { joined\n"
             "      here } b & 3\n";
    }
    std::string messages, warnings;
    std::string arg = (dir / "demo").string();
    EXPECT_EQ(RunCommandLine({arg}, messages, warnings), 0);
    EXPECT_EQ(messages, "");
    std::string path = spin.string();
    EXPECT_EQ(warnings, path + ":4: warning: operator precedence differs in C++: a := b + 1 << 2\n" + path +
                            ":8: warning: operator precedence differs in C++: if a & 1 == 0\n" + path +
                            ":9: warning: operator precedence differs in C++: b := a * b & 3\n");
    // The outputs are those of a run that warns about nothing.
    std::ifstream cpp(dir / "demo.cpp");
    std::string written((std::istreambuf_iterator<char>(cpp)), std::istreambuf_iterator<char>());
    std::string header, source;
    std::ifstream in(spin, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TranslateSource(bytes, arg, header, source);
    EXPECT_EQ(written, source);
    fs::remove_all(dir);
}

}  // namespace
