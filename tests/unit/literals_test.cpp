// Literal conversion: every literal form into a string and onto an output with
// its width, the binary and quaternary digit rules, character literal escapes and
// the literal test.
#include <gtest/gtest.h>

#include "spinxlat.h"

namespace {

struct Conversion {
    const char* token;
    const char* text;  // StringConstant and PrintConstant
    int width;         // PrintConstant
};

const Conversion kConversions[] = {
    // Hexadecimal: the source's letter case; the width counts the underscores.
    {"$1F_FF", "0x1FFF", 7},
    {"$ff", "0xff", 4},
    {"$0", "0x0", 3},
    {"$_A_", "0xA", 5},
    // A 32-bit pattern with bit 31 set is the chip's negative long: a cast of
    // its hexadecimal text (of the pattern, for a decimal); the width is the text's.
    {"$7FFF_FFFF", "0x7FFFFFFF", 11},
    {"$8000_0000", "int32_t(0x80000000)", 19},
    {"$ffff_fff9", "int32_t(0xfffffff9)", 19},
    {"2147483647", "2147483647", 10},
    {"2_147_483_648", "int32_t(0x80000000)", 19},
    {"4_000_000_000", "int32_t(0xEE6B2800)", 19},
    {"%%2000_0000_0000_0000", "int32_t(0x80000000)", 19},
    {"$1_0000_0000", "0x100000000", 13},  // beyond 32 bits: no Spin value, as written
    // Decimal: underscores go, anything else stays; width of the token.
    {"1_000_000", "1000000", 9},
    {"3.14", "3.14", 4},
    {"0", "0", 1},
    {"7_", "7", 2},
    // Leading zeros go ("010" is ten in Spin, eight in C++); a lone zero stays.
    {"010", "10", 3},
    {"0_10", "10", 4},
    {"000", "0", 3},
    {"0.5", "0.5", 3},
    {"00.5", "0.5", 4},
    {"007e2", "7e2", 5},
    {"0e3", "0e3", 3},
    {"1.0e-3", "1.0e-3", 6},
    {"100", "100", 3},
    // Binary: one hexadecimal digit per group of four, counted from the right.
    {"%1010", "0xa", 3},
    {"%0", "0x0", 3},
    {"%1111_0000_1111_0000", "0xf0f0", 6},
    {"%11111", "0x1f", 4},
    {"%0001", "0x1", 3},
    {"%00001", "0x01", 4},
    {"%1010_0101", "0xa5", 4},
    {"%", "0x0", 3},    // no binary digit
    {"%__", "0x0", 3},  // still none
    {"%1" "000000000000000000000000000000000000000", "0x8000000000", 12},  // 40 digits, exact
    {"%11111111111111111111111111111111", "int32_t(0xffffffff)", 19},
    // Quaternary: base 4, no leading zeros, "0x0" for zero.
    {"%%", "0x0", 3},
    {"%%0", "0x0", 3},
    {"%%000", "0x0", 3},
    {"%%3", "0x3", 3},
    {"%%10", "0x4", 3},
    {"%%3210", "0xe4", 4},
    {"%%1_0", "0x4", 3},
    {"%%0001", "0x1", 3},
    {"%%33333333333333333", "0x3ffffffff", 11},  // 34 bits, exact
    // Strings: one character literal per character, separated by ", ".
    {"\"AB\"", "'A', 'B'", 8},
    {"\"A\"", "'A'", 3},
    {"\"\"", "", 0},
    {"\"", "", 0},
    {"\"AB", "'A'", 3},  // no closing quote: the last character takes its place
    {"\"it's\"", "'i', 't', '\\'', 's'", 19},
    {"\"a\\b\"", "'a', '\\\\', 'b'", 14},
    {"\" \"", "' '", 3},
    // Anything else is written unchanged.
    {"MAX", "MAX", 3},
    {"x_y", "x_y", 3},
};

}  // namespace

TEST(LiteralConversion, StringConstantTable) {
    for (const Conversion& c : kConversions) {
        SymbolTable st;
        EXPECT_EQ(StringConstant(st, c.token), c.text) << c.token;
    }
}

TEST(LiteralConversion, PrintConstantTable) {
    for (const Conversion& c : kConversions) {
        SymbolTable st;
        Out out;
        int width = PrintConstant(st, c.token, out);
        EXPECT_EQ(out.text, c.text) << c.token;
        EXPECT_EQ(width, c.width) << c.token;
    }
}

TEST(LiteralConversion, BinaryTextsStayInThePool) {
    SymbolTable st;
    const char* first = ProcessBinaryConstant(st, "%1010");
    for (int i = 0; i < 1000; ++i) ProcessBinaryConstant(st, "%1111");
    EXPECT_STREQ(first, "0xa");
    EXPECT_STREQ(ProcessBinaryConstant(st, "%%12"), "0x6");
}

TEST(LiteralConversion, PrintNumberSkipsUnderscoresButCountsThem) {
    Out out;
    EXPECT_EQ(PrintNumber("1_2__3", out), 6);
    EXPECT_EQ(out.text, "123");
    Out none;
    EXPECT_EQ(PrintNumber("", none), 0);
    EXPECT_EQ(none.text, "");
}

TEST(LiteralConversion, RemoveUnderScore) {
    EXPECT_EQ(RemoveUnderScore("a_b_"), "ab");
    EXPECT_EQ(RemoveUnderScore("___"), "");
    EXPECT_EQ(RemoveUnderScore("FF"), "FF");
}

TEST(LiteralConversion, CharLiteralEscapesQuoteAndBackslashOnly) {
    EXPECT_EQ(CharLiteral('A'), "'A'");
    EXPECT_EQ(CharLiteral('\''), "'\\''");
    EXPECT_EQ(CharLiteral('\\'), "'\\\\'");
    EXPECT_EQ(CharLiteral('"'), "'\"'");
    EXPECT_EQ(CharLiteral(' '), "' '");
}

TEST(LiteralConversion, IsConstant) {
    SymbolTable st;
    SetSymbolArray(st, AddSymbol(st, "Limit", 0, SYM_CONST), 1);
    AddSymbol(st, "start", 0, SYM_METHOD);
    AddSymbol(st, "count", 0, SYM_VAR);
    AddSymbol(st, "table", 0, SYM_DAT);
    AddObjectSymbol(st, "sio", "serial");
    const struct {
        const char* token;
        int expected;
    } cases[] = {
        {"\"x\"", 1}, {"$10", 1}, {"%1", 1},     {"%%3", 1},   {"7", 1},     {"Limit", 1},
        {"LIMIT", 1}, {"limit", 1}, {"Limi", 0}, {"Limits", 0}, {"start", 0}, {"count", 0},
        {"table", 0}, {"sio", 0},   {"other", 0}, {"+", 0},     {"-", 0},     {"_x", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(IsConstant(st, c.token), c.expected) << c.token;
}
