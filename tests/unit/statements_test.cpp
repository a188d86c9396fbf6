// Control statements: keyword forms, block kinds, loop headers, the abort trap,
// trailing comments and the case-arm forms, one statement line at a time.
#include <gtest/gtest.h>

#include <string>

#include "statement_fixture.h"

struct Statements : StatementFixture {
    Statements() {
        for (const char* n : {"i", "x", "y"}) Declare(n, SYM_LOCAL);
        Declare("Idx", SYM_VAR);
    }
    int Kind() const { return t.method.levtype[static_cast<size_t>(t.method.level)]; }
    // Put the current line directly below a case statement.
    void InsideCase() {
        t.method.level = 2;
        t.method.levind = {0, 2, 4};
        t.method.levtype = {BLK_PLAIN, BLK_CASE, BLK_PLAIN};
        t.method.levstr = {"", "", ""};
        t.method.indent = 4;
    }
};

struct KindCase {
    const char* spin;
    const char* cpp;
    int kind;
};

TEST_F(Statements, ExamplesAtColumnTwo) {
    const KindCase cases[] = {
        {"repeat", "  do\n", BLK_REPEAT},
        {"repeat while i < 10", "  while (i < 10)\n", BLK_LOOP},
        {"repeat until i > 10", "  while (!(i > 10))\n", BLK_LOOP},
        {"repeat 10", "  for (uint32_t repeat_count =  10; repeat_count != 0; repeat_count--)\n", BLK_LOOP},
        {"while i < 10", "  while (i < 10);\n", BLK_PLAIN},
        {"if x == 1 ' test", "  if (x == 1) // test\n", BLK_PLAIN},
        {"ifnot x", "  if (!(x))\n", BLK_PLAIN},
        {"elseif y", "  else if ( y)\n", BLK_PLAIN},
        {"else", "  else\n", BLK_PLAIN},
        {"case x", "  switch ( x)\n", BLK_CASE},
        {"abort 5", "  spin_abort(5);\n", BLK_PLAIN},
        {"return", "  return result;\n", BLK_RETURNED},
        {"return i", "  return i;\n", BLK_RETURNED},
        {"x := \\foo(1)", "  x = SPIN_TRAP(foo(1));\n", BLK_PLAIN},
        {"\\foo(1)", "  SPIN_TRAP(foo(1));\n", BLK_PLAIN},
        {"x := 1", "  x = 1;\n", BLK_PLAIN},
    };
    for (const KindCase& c : cases) {
        t.method.levtype[1] = BLK_CASE_ARM;  // every statement sets the kind afresh
        EXPECT_EQ(Text(c.spin), c.cpp) << c.spin;
        EXPECT_EQ(Kind(), c.kind) << c.spin;
    }
}

TEST_F(Statements, RepeatFromWritesTheStartAndStoresTheCondition) {
    EXPECT_EQ(Text("repeat i from 0 to 9"), "  i = 0;\n  do\n");
    EXPECT_EQ(Kind(), BLK_REPEAT_FROM);
    EXPECT_EQ(t.method.levstr[1], "repeat_from(i, 0, 9, 1));");

    EXPECT_EQ(Text("repeat i from 1 to 9 step 2"), "  i = 1;\n  do\n");
    EXPECT_EQ(t.method.levstr[1], "repeat_from(i, 1, 9, 2));");

    EXPECT_EQ(Text("repeat i from y + 1 to y << 2 step -x ' loop"), "  i = y + 1;\n  do\n");
    EXPECT_EQ(t.method.levstr[1], "repeat_from(i, y + 1, y << 2, - x));");

    // The loop variable as declared; start value with a runtime call.
    EXPECT_EQ(Text("repeat idx from x >> 1 to 9"), "  Idx = SHR(x, 1);\n  do\n");
    EXPECT_EQ(t.method.levstr[1], "repeat_from(Idx, SHR(x, 1), 9, 1));");

    EXPECT_EQ(Text("REPEAT i FROM 0 TO y >> 1 STEP 2"), "  i = 0;\n  do\n");
    EXPECT_EQ(t.method.levstr[1], "repeat_from(i, 0, SHR(y, 1), 2));");
}

TEST_F(Statements, KeywordsIgnoreLetterCase) {
    EXPECT_EQ(Text("REPEAT"), "  do\n");
    EXPECT_EQ(Text("Repeat While i < 10"), "  while (i < 10)\n");
    EXPECT_EQ(Text("IF x"), "  if (x)\n");
    EXPECT_EQ(Text("Return"), "  return result;\n");
    EXPECT_EQ(Text("ELSE"), "  else\n");
}

TEST_F(Statements, TrailingComments) {
    // Dropped on loop headers that are rewritten.
    EXPECT_EQ(Text("repeat 3 ' thrice"), "  for (uint32_t repeat_count =  3; repeat_count != 0; repeat_count--)\n");
    EXPECT_EQ(Text("repeat i from 0 to 2 ' count"), "  i = 0;\n  do\n");
    EXPECT_EQ(t.method.levstr[1], "repeat_from(i, 0, 2, 1));");
    // The rest of an "else" line is not written.
    EXPECT_EQ(Text("else ' otherwise"), "  else\n");
    // After the ";" everywhere else.
    EXPECT_EQ(Text("return ' done"), "  return result; // done\n");
    EXPECT_EQ(Text("x := 1 '' doc"), "  x = 1; //' doc\n");
    EXPECT_EQ(Text("repeat while x ' wait"), "  while (x) // wait\n");
}

TEST_F(Statements, PlainRepeatWithACommentKeepsItOnTheDoLine) {
    EXPECT_EQ(Text("repeat ' forever"), "  do // forever\n");
    EXPECT_EQ(Kind(), BLK_REPEAT);
}

TEST_F(Statements, BareAbortGivesTheReturnVariable) {
    EXPECT_EQ(Text("abort"), "  spin_abort(result);\n");
    EXPECT_EQ(Text("abort ' fail"), "  spin_abort(result); // fail\n");
    t.method.pubptr = "val";
    EXPECT_EQ(Text("abort"), "  spin_abort(val);\n");
    EXPECT_EQ(Text("return"), "  return val;\n");
    EXPECT_EQ(Text("abort x >> 1"), "  spin_abort(SHR(x, 1));\n");
}

TEST_F(Statements, UntilClosesAPlainRepeat) {
    t.method.levtype[1] = BLK_REPEAT;  // the body of "repeat" has just closed
    EXPECT_EQ(Text("until i > 10"), "  while (!(i > 10));\n");
    EXPECT_EQ(Kind(), BLK_PLAIN);
    t.method.levtype[1] = BLK_REPEAT;
    EXPECT_EQ(Text("UNTIL x ' done"), "  while (!(x)); // done\n");
    t.method.levtype[1] = BLK_REPEAT;
    EXPECT_EQ(Text("while i < 10"), "  while (i < 10);\n");
}

TEST_F(Statements, CaseLabels) {
    InsideCase();
    EXPECT_EQ(Text("1:"), "    case 1 :\n");
    EXPECT_EQ(Kind(), BLK_CASE_ARM);
    // A label with no body below it: the next label ends its arm first.
    EXPECT_EQ(Text("other:"), "      break;\n    default :\n");
    t.method.armInline = -1;
    EXPECT_EQ(Text("OTHER :"), "    default :\n");
    t.method.armInline = -1;
    EXPECT_EQ(Text("-1:"), "    case - 1 :\n");
    t.method.armInline = -1;
    EXPECT_EQ(Text("\"A\": ' letter"), "    case 'A' : // letter\n");
    t.method.armInline = -1;
    EXPECT_EQ(Text("x + 1:"), "    case x + 1 :\n");
}

TEST_F(Statements, OnlyTheLevelRightBelowACaseHoldsLabels) {
    InsideCase();
    t.method.level = 3;
    t.method.levind = {0, 2, 4, 6};
    t.method.levtype = {BLK_PLAIN, BLK_CASE, BLK_CASE_ARM, BLK_PLAIN};
    t.method.levstr = {"", "", "", ""};
    t.method.indent = 6;
    EXPECT_EQ(Text("x := 1"), "      x = 1;\n");
    EXPECT_EQ(Kind(), BLK_PLAIN);
}

// A statement on the label line ends with ";"; when no body follows it, the next
// label ends the arm with "break;" so that it does not fall through.
TEST_F(Statements, StatementOnTheLabelLine) {
    InsideCase();
    std::string text = Text("1: y := 10");
    text += Text("2: y := 20 ' two");
    text += Text("other: y := 0");
    EXPECT_EQ(text,
              "    case 1 : y = 10;\n"
              "      break;\n"
              "    case 2 : y = 20; // two\n"
              "      break;\n"
              "    default : y = 0;\n");
}

TEST_F(Statements, LabelLineStatementWithABodyBelowIt) {
    InsideCase();
    std::string text = Text("1: y := 10");
    // The body at the next level; the method pass closes it with "break;".
    t.method.level = 3;
    t.method.levind = {0, 2, 4, 6};
    t.method.levtype = {BLK_PLAIN, BLK_CASE, BLK_CASE_ARM, BLK_PLAIN};
    t.method.levstr = {"", "", "", ""};
    t.method.indent = 6;
    text += Text("x := 1");
    t.method.level = 2;
    t.method.indent = 4;
    text += Text("2:");
    EXPECT_EQ(text,
              "    case 1 : y = 10;\n"
              "      x = 1;\n"
              "    case 2 :\n");
}

TEST_F(Statements, PendingCommentsComeFirst) {
    for (const char* line : {"else", "repeat", "x := 1", "repeat i from 0 to 1"}) {
        AddComment(t.comments, "  // note");
        std::string text = Text(line);
        EXPECT_EQ(text.rfind("  // note\n", 0), 0u) << line << ": " << text;
    }
    EXPECT_TRUE(t.comments.entries.empty());
}

TEST_F(Statements, BlockStackGrowsWithTheLevel) {
    t.method.level = 40;  // deeper than any stack entry so far
    t.method.indent = 80;
    EXPECT_EQ(Text("repeat i from 0 to 1"), std::string(80, ' ') + "i = 0;\n" + std::string(80, ' ') + "do\n");
    EXPECT_EQ(t.method.levtype[40], BLK_REPEAT_FROM);
    EXPECT_EQ(t.method.levstr[40], "repeat_from(i, 0, 1, 1));");
}
