// Section scanner, brace comments and the shared line loop: StrCompNoCase,
// UpdateMode, CheckComment with BraceCommentText, and ReadLine/NextCodeLine over
// small sources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spinxlat.h"

namespace {

TEST(StrCompNoCase, FoldsOnlyAsciiLetters) {
    const struct {
        const char* text;
        const char* keyword;
        int result;
    } cases[] = {
        {"con", "con", 0}, {"CON", "con", 0}, {"Con", "con", 0}, {"cOn", "CON", 0},
        {"", "", 0},
        // The text ends first: the keyword's character there.
        {"co", "con", 'n'}, {"", "con", 'c'},
        // A difference, or a text longer than the keyword: 1.
        {"cons", "con", 1}, {"cop", "con", 1}, {"x", "", 1},
        // Digits, "_" and punctuation match exactly; "[" is not "{" folded.
        {"a_1", "A_1", 0}, {"[", "{", 1}, {"@", "`", 1},
        // Bytes above 0x7F are not folded.
        {"\xE4", "\xC4", 1}, {"\xE4", "\xE4", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrCompNoCase(c.text, c.keyword), c.result) << c.text << " / " << c.keyword;
}

TEST(UpdateMode, SectionKeywordsInAnyCaseSelectTheirMode) {
    const struct {
        const char* token;
        int mode;
    } cases[] = {
        {"con", MODE_CON}, {"CON", MODE_CON}, {"Con", MODE_CON}, {"dat", MODE_DAT}, {"DAT", MODE_DAT},
        {"var", MODE_VAR}, {"Var", MODE_VAR}, {"obj", MODE_OBJ}, {"OBJ", MODE_OBJ},
        {"pub", MODE_PUB}, {"PUB", MODE_PUB}, {"pri", MODE_PUB}, {"Pri", MODE_PUB},
    };
    for (int start : {MODE_CON, MODE_DAT, MODE_VAR, MODE_PUB, MODE_OBJ})
        for (const auto& c : cases) EXPECT_EQ(UpdateMode(c.token, start), c.mode) << c.token;
}

TEST(UpdateMode, OtherTokensLeaveTheModeUnchanged) {
    for (const char* token : {"co", "cons", "data", "pubx", "private", "x", "' con", "{con}", "long"})
        for (int start : {MODE_CON, MODE_DAT, MODE_VAR, MODE_PUB, MODE_OBJ})
            EXPECT_EQ(UpdateMode(token, start), start) << token;
}

struct CommentStep {
    const char* line;
    int code;
    int stateAfter;
};

// Runs CheckComment over the lines from the outside state.
void ExpectComments(const std::vector<CommentStep>& steps) {
    int state = 0;
    bool doc = false;
    for (const auto& s : steps) {
        EXPECT_EQ(CheckComment(s.line, state, doc), s.code) << "line: [" << s.line << "]";
        EXPECT_EQ(state, s.stateAfter) << "line: [" << s.line << "]";
    }
}

TEST(CheckComment, CommentOnlyLinesKeepTheirCodes) {
    ExpectComments({
        {"x := 1", 0, 0},
        {"}", 0, 0},  // a "}" outside any comment is an ordinary line
        {"", 0, 0},
        {"  \t{ opens", 2, 1},
        {"PUB inside", 1, 1},
        {"", 1, 1},
        {"{ nested }", 1, 1},  // braces nest: still inside after it
        {"{ deeper", 1, 2},
        {"} back", 1, 1},
        {" \t}", 3, 0},
        {"{ again", 2, 1},
        {"} closes", 0, 0},  // code after the "}" is a code line
        {"{{", 2, 2},
        {"}}", 3, 0},
        {"y", 0, 0},
    });
}

TEST(CheckComment, ABraceCommentClosedOnItsLineIsALineOfItsOwn) {
    ExpectComments({
        {"{ note }", 4, 0},
        {"con", 0, 0},  // the next line is code again
        {"  {{ title }}", 4, 0},
        {"\t{a{b}c}", 4, 0},
        {"{}", 4, 0},
        {"{ a } { b }", 4, 0},
        {"x", 0, 0},
    });
}

TEST(CheckComment, ALineThatLeavesACommentOpenOpensIt) {
    ExpectComments({
        {"{ a } { b", 2, 1},
        {"{ c }", 1, 1},
        {"}", 3, 0},
        {"{{ doc {x}", 2, 2},
        {"}}", 3, 0},
        {"{{ v1.1", 2, 2},
        {"{{ history: \"{{\" inside does not nest", 1, 2},
        {"{ nor does a single brace", 1, 2},
        {"}}", 3, 0},
        {"{{ a }} x := 1", 0, 0},
        {"text before }", 0, 0},  // from the outside state: an ordinary line
    });
}

TEST(CheckComment, CodeAroundACommentMakesACodeLine) {
    ExpectComments({
        {"{ note } x := 1", 0, 0},
        {"x := 1 { note }", 0, 0},
        {"x{a}y", 0, 0},
        {"{a}}", 0, 0},  // the stray "}" after the comment is code
        {"x := 1 { opens", 0, 1},
        {"still inside", 1, 1},
        {"text } y := 2", 0, 0},  // the comment ends wherever its "}" stands
        {"s := \"{\" ' {", 0, 0},  // no brace opens in a string or a "'" comment
        {"a'{", 0, 0},
        {"{ don't }", 4, 0},  // inside a comment a quote is text
        {"{ \"}\" }", 0, 0},  // and a string does not hide a "}": `" }` is code
    });
}

TEST(CheckComment, AnUnclosedCommentRunsToTheEnd) {
    ExpectComments({{"{", 2, 1}, {"con", 1, 1}, {"pub x", 1, 1}, {"' c", 1, 1}});
}

TEST(BraceCommentText, TextBetweenTheBraces) {
    const struct {
        const char* line;
        const char* text;
    } cases[] = {
        {"{ note }", " note "},
        {"  {{ title }}", " title "},
        {"\t{x} rest", "x"},
        {"{ {inner} }", " {inner} "},
        {"{{a} b}", ""},  // "{{" opens a comment that only "}}" closes: still open
        {"{{ v1 {{ history }}", " v1 {{ history "},  // "{{" does not nest
        {"{{ a {b}}", " a {b"},
        {"{}", ""},
        {"{{}}", ""},
        {"{a}}", "a"},
        {"x", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BraceCommentText(c.line), c.text) << c.line;
}

// ---------------------------------------------------------------------------
// The shared line loop.

struct CodeLine {
    int mode;
    std::vector<std::string> tokens;
    int indent;
};

std::vector<CodeLine> CodeLines(const std::string& bytes) {
    Source src;
    src.bytes = bytes;
    src.unicode = CheckForUnicode(src);
    LineReader lr(src);
    std::vector<CodeLine> out;
    while (NextCodeLine(lr)) {
        CodeLine cl{lr.mode, {}, lr.indent};
        for (int i = 0; i < lr.tokens.count(); ++i) cl.tokens.emplace_back(lr.tokens[i]);
        out.push_back(cl);
    }
    return out;
}

using Toks = std::vector<std::string>;

TEST(LineLoop, SkipsCommentsAndEmptyLinesAndFollowsTheMode) {
    const std::string source =
        "  x = 1\n"          // before any section keyword: CON
        "{ note }\n"         // a comment line of its own
        "VAR\n"
        "\n"
        "  long a\n"
        "  ' comment\n"
        "{\n"
        "PUB inside a comment\n"
        "}\n"
        "pub main\n"
        "  ''doc\n"
        "  a := 1\n";
    auto lines = CodeLines(source);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].mode, MODE_CON);
    EXPECT_EQ(lines[0].tokens, (Toks{"x", "=", "1"}));
    EXPECT_EQ(lines[0].indent, 2);
    EXPECT_EQ(lines[1].mode, MODE_VAR);
    EXPECT_EQ(lines[2].mode, MODE_VAR);
    EXPECT_EQ(lines[2].tokens, (Toks{"long", "a"}));
    EXPECT_EQ(lines[3].mode, MODE_PUB);
    EXPECT_EQ(lines[3].tokens, (Toks{"pub", "main"}));
    EXPECT_EQ(lines[4].mode, MODE_PUB);
    EXPECT_EQ(lines[4].tokens, (Toks{"a", ":=", "1"}));
}

TEST(LineLoop, ASectionKeywordCarryingMoreIsSplit) {
    const std::string source =
        "dat tbl long 1, 2\n"
        "  obj : \"thing\"\n"  // not split: the keyword is a name here
        "con = 5\n"            // nor here
        "CON ' constants\n"    // a comment stays on the keyword's line
        "var long x\n"
        "pub go\n"             // method headers are never split
        "obj\n";
    auto lines = CodeLines(source);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0].tokens, (Toks{"dat"}));
    EXPECT_EQ(lines[0].mode, MODE_DAT);
    EXPECT_EQ(lines[1].tokens, (Toks{"tbl", "long", "1", ",", "2"}));
    EXPECT_EQ(lines[1].mode, MODE_DAT);
    EXPECT_EQ(lines[1].indent, 0);
    EXPECT_EQ(lines[2].tokens, (Toks{"obj", ":", "\"thing\""}));
    EXPECT_EQ(lines[2].mode, MODE_OBJ);
    EXPECT_EQ(lines[2].indent, 2);
    EXPECT_EQ(lines[3].tokens, (Toks{"con", "=", "5"}));
    EXPECT_EQ(lines[4].tokens, (Toks{"CON", "' constants"}));
    EXPECT_EQ(lines[5].tokens, (Toks{"var"}));
    EXPECT_EQ(lines[6].tokens, (Toks{"long", "x"}));
    EXPECT_EQ(lines[6].mode, MODE_VAR);
    EXPECT_EQ(lines[7].tokens, (Toks{"pub", "go"}));
    EXPECT_EQ(lines[8].tokens, (Toks{"obj"}));
    EXPECT_EQ(lines[8].mode, MODE_OBJ);
}

TEST(LineLoop, ReadLineReportsEveryKindOfLine) {
    Source src;
    src.bytes = "  { one }\n{\n  inside\n}\n\n  ' quote\n\tcode x\n";
    LineReader lr(src);
    struct Step {
        LineKind kind;
        int comment;
        int indent;
    };
    const Step steps[] = {
        {LINE_BRACE, 4, 2}, {LINE_BRACE, 2, 0}, {LINE_BRACE, 1, 2}, {LINE_BRACE, 3, 0},
        {LINE_EMPTY, 0, 0}, {LINE_QUOTE, 0, 2}, {LINE_CODE, 0, 8}, {LINE_END, 0, 0},
    };
    for (const Step& s : steps) {
        LineKind kind = ReadLine(lr);
        EXPECT_EQ(kind, s.kind);
        if (kind == LINE_END) break;
        EXPECT_EQ(lr.comment, s.comment);
        EXPECT_EQ(lr.indent, s.indent);
    }
    EXPECT_EQ(src.pos, 0u);  // rewound for the next pass
}

TEST(LineLoop, EveryPassStartsAfreshAtTheTop) {
    // An unclosed comment swallows the rest of one pass; the next pass starts
    // outside any comment, in CON, at the first line.
    Source src;
    src.bytes = "a = 1\n{\nb = 2\n";
    for (int pass = 0; pass < 2; ++pass) {
        LineReader lr(src);
        ASSERT_TRUE(NextCodeLine(lr));
        EXPECT_STREQ(lr.tokens[0], "a");
        EXPECT_EQ(lr.mode, MODE_CON);
        EXPECT_FALSE(NextCodeLine(lr));
    }
}

// The source is split once: a pass that edits its tokens in place (as the
// method pass does) leaves the table, and so the next pass, unchanged; a
// reader copied in the middle (the case read-ahead) goes on from its copy's line.
TEST(LineLoop, PassesShareTheTableButNotTheirEdits) {
    Source src;
    src.bytes = "PUB m\n  x := $1F_FF\n  ' note\n  y := 2\n";
    const LineTable* table = nullptr;
    for (int pass = 0; pass < 2; ++pass) {
        LineReader lr(src);
        if (pass == 0) table = lr.table;
        EXPECT_EQ(lr.table, table);  // one table for every pass
        EXPECT_TRUE(src.bytes.empty());  // read once: the bytes are let go
        ASSERT_TRUE(NextCodeLine(lr));
        ASSERT_TRUE(NextCodeLine(lr));
        ASSERT_EQ(lr.tokens.count(), 3);
        EXPECT_STREQ(lr.tokens[2], "$1F_FF");
        lr.tokens.tok[2][0] = 'X';
        LineReader ahead = lr;
        ASSERT_TRUE(NextCodeLine(ahead));
        EXPECT_STREQ(ahead.tokens[0], "y");
        EXPECT_EQ(ahead.lineNumber, 4);
        ASSERT_TRUE(NextCodeLine(lr));
        EXPECT_STREQ(lr.tokens[0], "y");
        EXPECT_FALSE(NextCodeLine(lr));
    }
}

// ---------------------------------------------------------------------------
// Brace comments within code lines, as the line loop delivers them.

struct Delivered {
    LineKind kind;
    std::string tokens;   // the tokens, joined by one blank
    std::string carried;  // the carried entries, joined by "|"
    int indent;
    int lineNumber;
};

std::vector<Delivered> Deliveries(const std::string& bytes) {
    Source src;
    src.bytes = bytes;
    LineReader lr(src);
    std::vector<Delivered> out;
    for (;;) {
        LineKind kind = ReadLine(lr);
        Delivered d{kind, "", "", lr.indent, lr.lineNumber};
        if (kind == LINE_CODE || kind == LINE_QUOTE)
            for (int i = 0; i < lr.tokens.count(); ++i) d.tokens += (i ? " " : "") + std::string(lr.tokens[i]);
        for (size_t i = 0; i < lr.carried.size(); ++i) d.carried += (i ? "|" : "") + lr.carried[i];
        if (kind == LINE_END) d.indent = d.lineNumber = 0;
        out.push_back(d);
        if (kind == LINE_END || out.size() > 100) break;
    }
    EXPECT_EQ(src.pos, 0u);
    return out;
}

void ExpectDeliveries(const std::string& bytes, const std::vector<Delivered>& expected) {
    auto got = Deliveries(bytes);
    ASSERT_EQ(got.size(), expected.size()) << bytes;
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + " of [" + bytes + "]");
        EXPECT_EQ(got[i].kind, expected[i].kind);
        EXPECT_EQ(got[i].tokens, expected[i].tokens);
        EXPECT_EQ(got[i].carried, expected[i].carried);
        EXPECT_EQ(got[i].indent, expected[i].indent);
        EXPECT_EQ(got[i].lineNumber, expected[i].lineNumber);
    }
}

TEST(BraceComments, CodeBeforeAndAfterACommentIsKept) {
    ExpectDeliveries("  x := 1 { set } + 2\n{ lead } y\n\tz{a}w\n", {
        {LINE_CODE, "x := 1 + 2", "  // set ", 2, 1},
        {LINE_CODE, "y", "// lead ", 0, 2},  // code after a leading comment takes the line's indentation
        {LINE_CODE, "z w", "        //a", 8, 3},  // a comment separates words like a blank
        {LINE_END, "", "", 0, 0},
    });
}

TEST(BraceComments, CommentOnlyLinesKeepTheirEntries) {
    ExpectDeliveries("  { one }\n{\n  inside\n}\n  {{ doc }}\n{ a } { b }\n{{\n*/ x\n}}\n", {
        {LINE_BRACE, "", "  // one ", 2, 1},
        {LINE_BRACE, "", "/*", 0, 2},
        {LINE_BRACE, "", "  inside", 2, 3},
        {LINE_BRACE, "", "*/", 0, 4},
        {LINE_BRACE, "", "  // doc ", 2, 5},
        {LINE_BRACE, "", "// a |// b ", 0, 6},
        {LINE_BRACE, "", "/*", 0, 7},
        {LINE_BRACE, "", "* / x", 0, 8},  // "*/" in carried text would end the C++ comment
        {LINE_BRACE, "", "*/", 0, 9},
        {LINE_END, "", "", 0, 0},
    });
}

TEST(BraceComments, ACommentEndsWhereverItsBraceStands) {
    // Before this mend a "}" that was not the first character of its line never
    // closed the comment, and the rest of the file was lost.
    ExpectDeliveries("{ opens\n  note }\nx := 1\n  {{ doc\n      more }} y := 2\n", {
        {LINE_BRACE, "", "/*", 0, 1},
        {LINE_BRACE, "", "  note |*/", 2, 2},
        {LINE_CODE, "x := 1", "", 0, 3},
        {LINE_BRACE, "", "/*", 2, 4},
        // The code after the close stands where the comment's "{" stood.
        {LINE_CODE, "y := 2", "      more |*/", 2, 5},
        {LINE_END, "", "", 0, 0},
    });
}

TEST(BraceComments, NestedBracesCloseAtTheMatchingOne) {
    ExpectDeliveries("a {x {y} z} b\n{ p { q }\n r } c\n", {
        {LINE_CODE, "a b", "//x {y} z", 0, 1},
        {LINE_BRACE, "", "/*", 0, 2},
        {LINE_CODE, "c", " r |*/", 0, 3},
        {LINE_END, "", "", 0, 0},
    });
}

TEST(BraceComments, AStatementContinuedInsideACommentIsJoined) {
    ExpectDeliveries("  x := a + { first\n\n   middle\n  last } b ' tail\n  y := 1 {\n}\nz\n", {
        {LINE_CODE, "x := a + b ' tail", "/*| first||   middle|  last |*/", 2, 1},
        {LINE_CODE, "y := 1", "/*|*/", 2, 5},
        {LINE_CODE, "z", "", 0, 7},
        {LINE_END, "", "", 0, 0},
    });
}

TEST(BraceComments, BracesInStringsAndQuoteCommentsOpenNothing) {
    ExpectDeliveries("s := string(\"{\") ' a { b\nt := 1\n", {
        {LINE_CODE, "s := string ( \"{\" ) ' a { b", "", 0, 1},
        {LINE_CODE, "t := 1", "", 0, 2},
        {LINE_END, "", "", 0, 0},
    });
}

TEST(BraceComments, ACommentOpenAtTheEndIsClosed) {
    ExpectDeliveries("a\n{ never closed\nb\n", {
        {LINE_CODE, "a", "", 0, 1},
        {LINE_BRACE, "", "/*", 0, 2},
        {LINE_BRACE, "", "b", 0, 3},
        {LINE_END, "", "*/", 0, 0},
    });
    // A statement joined up to the end: delivered, then the end.
    ExpectDeliveries("x := 1 { open\nmore\n", {
        {LINE_CODE, "x := 1", "/*| open|more|*/", 0, 1},
        {LINE_END, "", "", 0, 0},
    });
}

TEST(BraceComments, EveryPassSeesTheCleanedLines) {
    const std::string source =
        "CON X = 1 { one } + 2\n"
        "VAR long a { the count\n"
        "  } , b\n"
        "DAT { table } t long 1, { two } 2\n";
    auto lines = CodeLines(source);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1].tokens, (Toks{"X", "=", "1", "+", "2"}));
    EXPECT_EQ(lines[3].tokens, (Toks{"long", "a", ",", "b"}));
    EXPECT_EQ(lines[5].tokens, (Toks{"t", "long", "1", ",", "2"}));
}

TEST(BraceComments, TheSpinTextDropsTheComments) {
    Source src;
    src.bytes = "  x := a{c}+b {d}  << 2 { open\n  more } ' tail\n";
    LineReader lr(src);
    ASSERT_EQ(ReadLine(lr), LINE_CODE);
    EXPECT_EQ(lr.text, "  x := a +b << 2 ' tail");
}

}  // namespace
