// Tokenizer and scanning helpers: how a line splits into strings, comments,
// commas, operators and words, and the four helpers over plain texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spinxlat.h"

namespace {

using Tokens = std::vector<std::string>;

Tokens Split(const std::string& line) {
    TokenList tl;
    int n = tokenize(tl, line.c_str());
    Tokens out;
    for (int i = 0; i < n; ++i) out.emplace_back(tl[i]);
    EXPECT_EQ(n, tl.count());
    return out;
}

struct SplitCase {
    const char* line;
    Tokens tokens;
};

TEST(Tokenize, SplitsLinesByTheTokenRules) {
    const SplitCase cases[] = {
        {"", {}},
        {" \t  \t", {}},
        {"a,b", {"a", ",", "b"}},
        {"a , , b", {"a", ",", ",", "b"}},
        {"x := 5 ' set x", {"x", ":=", "5", "' set x"}},
        {"' whole  line, \"with\" all", {"' whole  line, \"with\" all"}},
        {"''double", {"''double"}},
        // Strings keep their quotes; blanks and quotes inside stay in them.
        {"s := \"it's a b\" + 1", {"s", ":=", "\"it's a b\"", "+", "1"}},
        {"\"\"", {"\"\""}},
        // A string without its closing quote is the rest of the line.
        {"s := \"abc, d ' e", {"s", ":=", "\"abc, d ' e"}},
        // A colon starts a word only as a local label's: against a string or a
        // number it is a token of its own.
        {"pst:\"Serial Term\"", {"pst", ":", "\"Serial Term\""}},
        {"lookdown(c:\"a-z\")", {"lookdown", "(", "c", ":", "\"a-z\"", ")"}},
        {"a :=\"x\"", {"a", ":=", "\"x\""}},
        {"lookdown(i :3, 4)", {"lookdown", "(", "i", ":", "3", ",", "4", ")"}},
        {"jmp #:loop", {"jmp", "#", ":loop"}},
        {"rate=5", {"rate", "=", "5"}},
        {"x=y==z", {"x", "=", "y", "==", "z"}},
        {":loop2 djnz n, #:loop2", {":loop2", "djnz", "n", ",", "#", ":loop2"}},
        {"movd :ptr, x", {"movd", ":ptr", ",", "x"}},
        // A colon right after an operand is a lookup's or a label's own.
        {"lookup(i:pll1x, 0)", {"lookup", "(", "i", ":", "pll1x", ",", "0", ")"}},
        // a member call with a blank after its ".", which the reference compiler reads
        {"b := gps. dist(x)", {"b", ":=", "gps.dist", "(", "x", ")"}},
        {"x := 1. + y", {"x", ":=", "1.", "+", "y"}},
        {"f(x):y", {"f", "(", "x", ")", ":", "y"}},
        {"\"#\"..\"~\":", {"\"#\"", "..", "\"~\"", ":"}},
        // Characters outside the delimiter set do not end a word.
        {"obj.method", {"obj.method"}},
        {"obj#LIMIT", {"obj#LIMIT"}},
        {"3.14", {"3.14"}},
        {"a^b", {"a", "^", "b"}},
        {"{note}", {"{note}"}},
        {"x;y", {"x;y"}},
        // "&" and "#" are operator characters; "#" between two names joins a
        // used object's constant.
        {"x&y", {"x", "&", "y"}},
        {"value&=!$02", {"value", "&=", "!", "$02"}},
        {"char&$FF", {"char", "&", "$FF"}},
        {"m#>1", {"m", "#>", "1"}},
        {"m#>=1", {"m", "#>=", "1"}},
        {"a#1", {"a", "#1"}},
        {"#sio#BASE", {"#sio#BASE"}},
        {"x := obj#A+obj#B_2", {"x", ":=", "obj#A", "+", "obj#B_2"}},
        // A "'" ends a word and starts a comment: "50'Hz" is 50 and a comment.
        {"it's", {"it", "'s"}},
        {"x := 50'Hz", {"x", ":=", "50", "'Hz"}},
        {"i'array index", {"i", "'array index"}},
        {"$FF'mask", {"$FF", "'mask"}},
        {"f(x)'call", {"f", "(", "x", ")", "'call"}},
        // Floats with a signed exponent are one word; other signs stay operators.
        {"x := 1.0e-3", {"x", ":=", "1.0e-3"}},
        {"1e+6*2", {"1e+6", "*", "2"}},
        {"2.5E-10", {"2.5E-10"}},
        {"1_000.0e-1_0", {"1_000.0e-1_0"}},
        {"1e6", {"1e6"}},
        {"1.5-x", {"1.5", "-", "x"}},
        {"1e-x", {"1e", "-", "x"}},  // no digit after the sign: no exponent
        {"name-1", {"name", "-", "1"}},
        {"xe-3", {"xe", "-", "3"}},
        {"$1E-3", {"$1E", "-", "3"}},  // hexadecimal: "E" is a digit
        {"1.e-2", {"1.e-2"}},
        {"3e-", {"3e", "-"}},
        {"a\"b c\"", {"a\"b", "c\""}},
        // A word may begin with a delimiter that is no operator.
        {"$FF", {"$FF"}},
        {"%1010", {"%1010"}},
        {"=5", {"=", "5"}},  // but "=" stands alone: "rate=5" defines rate
        {":x", {":x"}},
        {"#0", {"#0"}},
        {"$1F+2", {"$1F", "+", "2"}},
        // A quaternary literal is one word: its second "%" does not end it.
        {"%%0123", {"%%0123"}},
        {"x := %%12+1", {"x", ":=", "%%12", "+", "1"}},
        {"%%", {"%%"}},
        {"%%1%10", {"%%1", "%10"}},
        // Operators need no blanks around them.
        {"x:=-1", {"x", ":=", "-", "1"}},
        {"@buf", {"@", "buf"}},
        {"a<>=b", {"a", "<>=", "b"}},
        {"^^x", {"^^", "x"}},
        {"a^^=b", {"a", "^^", "=", "b"}},
        {"mode^=1", {"mode", "^=", "1"}},
        // A binary operator, blanks and a lone "=" are its assignment form, as the
        // reference compiler reads them; other operators and "==" stay apart.
        {"t / = 2", {"t", "/=", "2"}},
        {"mode^ = 1", {"mode", "^=", "1"}},
        {"x #>\t= 9", {"x", "#>=", "9"}},
        {"x == = y", {"x", "===", "y"}},
        {"x ! = 1", {"x", "!", "=", "1"}},
        {"x / == 2", {"x", "/", "==", "2"}},
        {"s := \"/ =\"", {"s", ":=", "\"/ =\""}},
        {"x~~", {"x", "~~"}},
        {"~~x", {"~~", "x"}},
        {"~x", {"~", "x"}},
        {"f(a,b)", {"f", "(", "a", ",", "b", ")"}},
        {"\\f(x)", {"\\", "f", "(", "x", ")"}},
        {"buf[i++]", {"buf", "[", "i", "++", "]"}},
        // Word operators are tokens only in lower case and not inside a name.
        {"orange or(x)", {"orange", "or", "(", "x", ")"}},
        {"a and b", {"a", "and", "b"}},
        {"a AND b", {"a", "AND", "b"}},
        {"next_x next", {"next_x", "next"}},
        // The mended assignment forms are one token each.
        {"x *= 2", {"x", "*=", "2"}},
        {"x**=y", {"x", "**=", "y"}},
        {"x ->= 3", {"x", "->=", "3"}},
        {"x<-=3", {"x", "<-=", "3"}},
        {"x><=8", {"x", "><=", "8"}},
        {"x =<= y", {"x", "=<=", "y"}},
        {"x=>=y", {"x", "=>=", "y"}},
        // Only ".byte" and ".word" split a word.
        {"buf.byte[2]", {"buf", ".byte", "[", "2", "]"}},
        {"x.word", {"x", ".word"}},
        // The views in any letter case, .long too; "bytes" is a method's name.
        {"x.long", {"x", ".long"}},
        {"x.BYTE", {"x", ".BYTE"}},
        {"a.b.byte", {"a.b.byte"}},
        {"x.bytes", {"x.bytes"}},
        {".byte", {".byte"}},
        // Tabs separate like blanks.
        {"\tlong\tx\t", {"long", "x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.line), c.tokens) << "line: " << c.line;
}

TEST(Tokenize, TokensCoverTheLineInOrder) {
    // Tokens are never empty, never overlap and, with the skipped blanks and
    // tabs, cover the line in order.
    const char* lines[] = {
        "  x := a[3] + (b ** -c) ' note",
        "\tif x =< 3 and not y",
        "s := string(\"a, b\", 13) ~~q #>= %%03 $F_F",
        "a.b.byte[1]:=buf.word[2]|<x",
    };
    for (const char* line : lines) {
        std::string text(line);
        size_t pos = 0;
        for (const std::string& tok : Split(text)) {
            ASSERT_FALSE(tok.empty()) << line;
            while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
            EXPECT_EQ(text.compare(pos, tok.size(), tok), 0) << line << " at " << pos << ": " << tok;
            pos += tok.size();
        }
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
        EXPECT_EQ(pos, text.size()) << line;
    }
}

TEST(Tokenize, LongLinesHaveNoTokenLimit) {
    // 5,000 characters: 2,500 names and 2,500 commas, far past any old limit.
    std::string line;
    for (int i = 0; i < 2500; ++i) line += "a,";
    Tokens t = Split(line);
    ASSERT_EQ(t.size(), 5000u);
    EXPECT_EQ(t.front(), "a");
    EXPECT_EQ(t.back(), ",");
}

TEST(Tokenize, ReusedListHoldsOnlyTheNewLine) {
    TokenList tl;
    tokenize(tl, "a b c d e f");
    EXPECT_EQ(tokenize(tl, "x"), 1);
    EXPECT_STREQ(tl[0], "x");
    EXPECT_EQ(tokenize(tl, ""), 0);
    EXPECT_EQ(tl.count(), 0);
}

TEST(Tokenize, TokenTextsMayBeEditedInPlace) {
    TokenList tl;
    tokenize(tl, "\"name\" x");
    tl.tok[0][5] = '\0';  // drop the closing quote, as the OBJ pass does
    EXPECT_STREQ(tl[0], "\"name");
    EXPECT_STREQ(tl[1], "x");
}

struct ScanCase {
    const char* text;
    const char* set;
    size_t pos;
};

TEST(ScanHelpers, SkipCharsStopsAtTheFirstCharacterOutsideTheSet) {
    const ScanCase cases[] = {
        {"  \tx", " \t", 3}, {"x  ", " \t", 0}, {"   ", " ", 3}, {"", " \t", 0}, {"aab", "a", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(static_cast<size_t>(SkipChars(c.text, c.set) - c.text), c.pos) << c.text;
}

TEST(ScanHelpers, FindCharsStopsAtTheFirstCharacterInTheSet) {
    const ScanCase cases[] = {
        {"ab,c", ",;", 2}, {"ab;c,", ",;", 2}, {"abc", ",", 3}, {"", ",", 0}, {",", ",", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(static_cast<size_t>(FindChars(c.text, c.set) - c.text), c.pos) << c.text;
}

TEST(ScanHelpers, FindCharGivesTheFirstOccurrenceOrTheEnd) {
    const char* t = "a\"b\"c";
    EXPECT_EQ(FindChar(t, '"') - t, 1);
    EXPECT_EQ(FindChar(t + 2, '"') - t, 3);
    EXPECT_EQ(FindChar(t, 'z') - t, 5);
    EXPECT_EQ(*FindChar(t, 'z'), '\0');
    const char* empty = "";
    EXPECT_EQ(FindChar(empty, 'a'), empty);
}

TEST(ScanHelpers, GetIndentCountsBlanksAndTabStops) {
    const struct {
        const char* line;
        int column;
    } cases[] = {
        {"\tx", 8}, {"  \tx", 8}, {"         \tx", 16}, {"   x", 3}, {"", 0}, {"x", 0},
        {"\t\tx", 16}, {" \t x", 9}, {"       \t", 8}, {"        \t", 16}, {"x\t y", 0}, {"    ", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(GetIndent(c.line), c.column) << "line: [" << c.line << "]";
}

TEST(ScanHelpers, TokenColumnCountsAsGetIndent) {
    const struct {
        const char* line;
        int index;
        int column;
    } cases[] = {
        {"    $08: if col", 0, 4}, {"    $08: if col", 1, 7}, {"    $08: if col", 2, 9},
        {"	1:	repeat", 2, 16}, {"  \"a b\": x", 2, 9}, {"x", 1, 1}, {"", 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TokenColumn(c.line, c.index), c.column) << "line: [" << c.line << "] token " << c.index;
}

}  // namespace
