// Constant expressions of the declaration passes: Spin's values (integer and
// float folding, precedence, names), the C++ text written for them, the
// assembly word table, and what the passes register for the method pass.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "spinxlat.h"

namespace {

// A translation over `source` with its CON definitions collected and, for
// named-constant spelling, registered as the header run registers them.
std::unique_ptr<Translation> WithConstants(const char* source) {
    // Objects are processed before constants, so a CON value such as io#N meets a registered io.
    // An object's array size may still use a CON name: pwm[A + 2] below gets its 3 although
    // ProcessConstants has not run at that point.
    auto t = std::make_unique<Translation>();
    t->src.bytes = source;
    t->name = "demo";
    ProcessObjects(*t);
    // The header text goes into a local output and is dropped; callers use only what the two
    // passes leave in the translation.
    Out out;
    ProcessConstants(*t, "demo", out);
    return t;
}

// Holds the token list and the view filled from it in one object, so the tokens stay alive for as
// long as a test passes the view on. Use it as a named local that outlasts the call.
struct Tokens {
    TokenList list;
    TokenView view;
    explicit Tokens(const char* text) {
        tokenize(list, text);
        view.assign(list.tok.begin(), list.tok.end());
    }
};

// Converts one value and joins the items into a single string for comparison. A null prefix gives
// the spelling of the .cpp run; "demo" gives that of the header run, where the tests expect Max as
// demo_Max.
std::string Text(Translation& t, const char* value, const char* prefix = nullptr, bool dat = false) {
    Tokens tk(value);
    ValueContext cx{&t};
    cx.prefix = prefix;
    cx.dat = dat;
    return JoinItems(ConvertValue(cx, tk.view));
}

}  // namespace

TEST(EvaluateValue, IntegersAsSpinFoldsThem) {
    auto t = WithConstants("CON\n  FOUR = 4\n  Neg = -1\n  #2, A, B[3], C\n  LOOP = LOOP + 1\n"
                           "OBJ\n  io : \"serial\"\n");
    const struct {
        const char* expr;
        long value;
    } cases[] = {
        {"1 + 2 << 3", 17},         // shifts bind tighter than "+"
        {"3 * 6 & 5", 12},          // "&" tighter than "*"
        {"2 | 4 * 3", 18},
        {"$FF_FF", 0xFFFF},
        {"%1010", 10},
        {"%%33", 15},
        {"\"A\"", 65},
        {"four * 2", 8},            // names in any case
        {"-neg", 1},
        {"A + B + C", 2 + 3 + 6},
        {"7 // 2", 1},
        {"-7 // 2", -1},
        {"-7 / 2", -3},
        {"1 << 32", 1},             // counts use their low 5 bits
        {"-1 >> 28", 15},
        {"-16 ~> 2", -4},
        {"1 -> 1", -0x7FFFFFFF - 1},
        // The reference compiler folds "><", "**" and "^^" otherwise than the
        // chip computes them at run time; these values are the chip's.
        {"1 >< 0", 0},
        {"1 >< 33", 0},
        {"$FFFF >< 40", -0x1000000},        // $FF00_0000
        {"$8000_0001 >< 63", -1},
        {"5 >< NEGX", 0},
        {"$FFFF_FFFF ** 1", 0},
        {"-7 ** 3", 2},
        {"-1 ** -1", -0x10002},             // $FFFE_FFFE
        {"$DEAD_BEEF ** $CAFE_BABE", -0x4F6E5485},  // $B091_AB7B
        {"^^ $FFFF_FFFF", 0},
        {"|< 5", 32},
        {">| 0", 0},
        {">| -1", 32},
        {"^^ -1", 0},
        {"|| NEGX", -0x7FFFFFFF - 1},
        {"$7FFF_FFFF + 1", -0x7FFFFFFF - 1},  // wraps at 32 bits
        {"3 #> 5", 5},
        {"3 <# 5", 3},
        {"1 == 1", -1},
        {"1 <> 1", 0},
        {"not 0", -1},
        {"1 and 0 or 2", -1},
        {"TRUE", -1},
        {"xtal1 + pll16x", 0x408},
        {"(1 + 2) * 3", 9},
        {"trunc(-2.7)", -2},
        {"trunc(2.7)", 2},
        {"round(2.5)", 3},
        {"round(-2.5)", -2},
        {"round(-2.7)", -3},
        {"trunc(1.0e30)", -0x7FFFFFFF - 1},  // beyond the range: the chip's $8000_0000
        {"round(0.0 / 0.0)", -0x7FFFFFFF - 1},
    };
    for (const auto& c : cases) {
        Tokens tk(c.expr);
        ConstValue v = EvaluateValue(*t, tk.view);
        EXPECT_TRUE(v.ok) << c.expr;
        EXPECT_FALSE(v.isFloat) << c.expr;
        EXPECT_EQ(v.i, c.value) << c.expr;
    }
}

TEST(EvaluateValue, FloatsAreTheir32BitPatterns) {
    auto t = WithConstants("CON\n  HALF = 0.5\n");
    const struct {
        const char* expr;
        long bits;
    } cases[] = {
        {"1.5", 0x3FC00000}, {"float(3)", 0x40400000}, {"-1.5", -0x40400000},
        {"HALF * 4.0", 0x40000000}, {"1_000.0", 0x447A0000}, {"PI", 0x40490FDB},
        {"2.0 > 1.0", 0x3F800000},  // a float comparison gives float 1.0
        // IEEE single precision, as the chip's compiler folds it.
        {"1.0 / 0.0", 0x7F800000}, {"-1.0 / 0.0", -0x00800000}, {"3.0e38 * 10.0", 0x7F800000},
        {"0.0 / 0.0", -0x00400000},  // the default NaN $FFC0_0000
        {"-(0.0 / 0.0)", 0x7FC00000},
        {"0.0 / 0.0 == 1.0", 0x3F800000},  // a NaN compares as equal
        {"0.0 / 0.0 <> 0.0 / 0.0", 0}, {"0.0 / 0.0 < 1.0", 0},
        {"(0.0 / 0.0) <# 1.0", -0x00400000}, {"1.0 <# (0.0 / 0.0)", 0x3F800000},
    };
    for (const auto& c : cases) {
        Tokens tk(c.expr);
        ConstValue v = EvaluateValue(*t, tk.view);
        EXPECT_TRUE(v.ok && v.isFloat) << c.expr;
        EXPECT_EQ(v.i, c.bits) << c.expr;
    }
}

TEST(EvaluateValue, WhatIsNoConstant) {
    auto t = WithConstants("CON\n  LOOP = LOOP + 1\n  A = B\n  B = A\n  F = 1.5\nOBJ\n  io : \"serial\"\n");
    const char* cases[] = {
        "LOOP",        // defined by itself
        "A",           // a cycle
        "io#N",        // another object's constant
        "unknown",
        "1 / 0",
        "F + 1",       // float and integer are not mixed
        "trunc(3)",    // trunc of an integer
        "float(1.5)",
        "1 +",
        "(1",
        "@x",
        "",
    };
    for (const char* c : cases) {
        Tokens tk(c);
        EXPECT_FALSE(EvaluateValue(*t, tk.view).ok) << c;
    }
}

TEST(EvaluateValue, WideLiteralsAreMarked) {
    auto t = WithConstants("CON\n  ALL = $FFFF_FFFF\n  SMALL = 5\n");
    // The mark starts where bit 31 is needed: $7FFF_FFFF is not wide, $8000_0000 is. It describes
    // the literals and not the result, so "ALL & 1" is wide through the name ALL although it folds
    // to 1, and the io#X row is wide even though io is not declared here.
    const struct {
        const char* expr;
        bool wide;
    } cases[] = {{"$8000_0000", true}, {"$7FFF_FFFF", false}, {"ALL & 1", true}, {"SMALL", false},
                 {"-$8000_0000", true}, {"4294967295", true}, {"$1_0000_0000", true}, {"io#X | $FFFF_FFFF", true}};
    for (const auto& c : cases) {
        Tokens tk(c.expr);
        EXPECT_EQ(EvaluateValue(*t, tk.view).wide, c.wide) << c.expr;
    }
}

TEST(ConvertValue, CppTextKeepsSpinsMeaning) {
    auto t = WithConstants("CON\n  Max = 4\n  char = 1\nOBJ\n  io : \"serial\"\n");
    // Where the two languages bind differently, parentheses keep the Spin reading: C++ would take
    // a & b == 0 as a & (b == 0). Comparisons and "not" get a minus sign because C++ yields 1 for
    // true where Spin has -1. A declared name takes its declared spelling, so MAX becomes Max. The
    // name char needs its underscore only in the .cpp run, as demo_char is no keyword. "- -1"
    // keeps its space, since "--" would be a decrement.
    const struct {
        const char* value;
        const char* cpp;  // .cpp run
        const char* h;    // header run
    } cases[] = {
        {"MAX * 2", "Max * 2", "demo_Max * 2"},
        {"char + 1", "char_ + 1", "demo_char + 1"},
        {"io#BAUD", "serial_BAUD", "serial_BAUD"},
        {"xtal1 + PLL16x", "XTAL1 + PLL16X", "XTAL1 + PLL16X"},
        {"$1F_FF | %101", "0x1FFF | 0x5", "0x1FFF | 0x5"},
        {"10 // 3", "10 % 3", "10 % 3"},
        {"1 <> 2", "-(1 != 2)", "-(1 != 2)"},
        {"!Max", "~Max", "~demo_Max"},
        {"a >> 2", "SHR(a, 2)", "SHR(a, 2)"},
        {"(x + 1) ~> 2", "SAR(x + 1, 2)", "SAR(x + 1, 2)"},
        {"a + b #> c", "LIM_MIN(a + b, c)", "LIM_MIN(a + b, c)"},
        {"a * b ** c", "MULHIGH(a * b, c)", "MULHIGH(a * b, c)"},
        {"|< 3 + 1", "DEC(3) + 1", "DEC(3) + 1"},
        {"1 + 2 << 3", "1 + (2 << 3)", "1 + (2 << 3)"},
        {"(1 + 2) << 3", "(1 + 2) << 3", "(1 + 2) << 3"},
        {"a - (b - c)", "a - (b - c)", "a - (b - c)"},
        {"a - b - c", "a - b - c", "a - b - c"},
        {"a & b == 0", "-((a & b) == 0)", "-((a & b) == 0)"},
        {"not a", "-(!a)", "-(!a)"},
        {"- -1", "- -1", "- -1"},
        {"float(3) + 0.5", "0x40600000", "0x40600000"},
        {"float(io#N)", "float(serial_N)", "float(serial_N)"},
        {"1 2 )", "1 2)", "1 2)"},  // no expression: token by token
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text(*t, c.value), c.cpp) << c.value;
        EXPECT_EQ(Text(*t, c.value, "demo"), c.h) << c.value;
    }
}

TEST(ConvertValue, NestingBeyondTheParserIsWrittenTokenByToken) {
    auto t = WithConstants("");
    // 100000 opening parentheses, the digit and 100000 closing ones make 200001 tokens. One item
    // for each token shows that the fallback loses nothing, and getting there at all shows that
    // the depth does not exhaust the stack.
    std::string deep(100000, '(');
    deep += "1";
    deep += std::string(100000, ')');
    Tokens tk(deep.c_str());
    ValueContext cx{t.get()};
    EXPECT_EQ(ConvertValue(cx, tk.view).size(), 200001u);
    EXPECT_FALSE(EvaluateValue(*t, tk.view).ok);
}

TEST(ConvertValue, LongOperatorChainsAreWrittenTokenByToken) {
    auto t = WithConstants("");
    std::string chain = "1";
    // Each round adds two tokens, the operator and its count, so the chain has 1 + 2 * 3000 = 6001
    // of them.
    for (int i = 0; i < 3000; ++i) chain += " >> 1";  // beyond the tree's height limit
    Tokens tk(chain.c_str());
    ValueContext cx{t.get()};
    EXPECT_EQ(ConvertValue(cx, tk.view).size(), 6001u);
    EXPECT_FALSE(EvaluateValue(*t, tk.view).ok);
    // A short chain in the same translation still folds, so giving up on the long one leaves no
    // lasting state behind.
    Tokens shorter("1 + 1 + 1 + 1");
    EXPECT_EQ(EvaluateValue(*t, shorter.view).i, 4);
}

TEST(EvaluateValue, LongChainsOfConstantsEndWithoutExhaustingTheStack) {
    std::string source = "CON\n  C0 = 1\n";
    // Every constant needs the one before it, so evaluating Cn leads through n earlier definitions
    // down to C0. As C0 is 1, Cn is n + 1, which makes C100 equal to 101.
    for (int i = 1; i <= 5000; ++i) source += "  C" + std::to_string(i) + " = C" + std::to_string(i - 1) + " + 1\n";
    auto t = WithConstants(source.c_str());
    Tokens near("C100");
    ConstValue v = EvaluateValue(*t, near.view);
    EXPECT_TRUE(v.ok);
    EXPECT_EQ(v.i, 101);
    Tokens far("C5000");
    EvaluateValue(*t, far.view);  // beyond the depth limit: no value, no crash
}

TEST(IsAssemblyWord, InstructionsDirectivesAndConditions) {
    // The match ignores letter case and takes whole words only: "movx" and the bare "if_" are
    // refused. Data sizes (long, byte) and effects (wc, wz, nr) do not count as assembly words
    // either.
    const char* yes[] = {"mov", "MOV", "Djnz", "jmpret", "rdlong", "wrword", "waitvid", "xor", "abs", "org",
                         "fit", "res", "file", "if_z", "IF_NC_AND_Z", "if_always", "nop", "and", "or"};
    const char* no[] = {"long", "byte", "entry", "movx", "if_", "if", "loop", ":loop", "wc", "wz", "nr", ""};
    for (const char* w : yes) EXPECT_TRUE(IsAssemblyWord(w)) << w;
    for (const char* w : no) EXPECT_FALSE(IsAssemblyWord(w)) << w;
}

TEST(Registration, EnumerationsListsAndObjectArrays) {
    // The enumeration starts at 1, so A is 1 and pwm[A + 2] has 3 elements. The size io#N has no
    // value at this stage; ext is then registered with 2, which still sets it apart from io, a
    // single object with 0.
    auto t = WithConstants("CON\n  #1, A, B, X = 9, Y = 8\nOBJ\n  led[4] : \"led\"\n  pwm[A + 2] : \"pwm\"\n"
                           "  ext[io#N] : \"led\"\n  io : \"serial\"\n");
    for (const char* name : {"A", "B", "X", "Y"}) {
        int slot = FindSymbol(t->syms, name);
        // FindSymbol gives -1 for an unknown name, and the slot is used as an index afterwards, so
        // the test has to stop here instead of only recording a failure.
        ASSERT_GE(slot, 0) << name;
        EXPECT_EQ(GetSymbolType(t->syms, slot), SYM_CONST) << name;
    }
    const struct {
        const char* name;
        int array;
    } objects[] = {{"led", 4}, {"pwm", 3}, {"ext", 2}, {"io", 0}};
    for (const auto& o : objects) {
        int slot = FindSymbol(t->syms, o.name);
        ASSERT_GE(slot, 0) << o.name;
        EXPECT_EQ(GetSymbolType(t->syms, slot), SYM_OBJECT) << o.name;
        EXPECT_EQ(GetSymbolArray(t->syms, slot), o.array) << o.name;
    }
}

// A label of code names its longs up to the next label; a member of code is
// always declared as an array, one instruction too. A res label holds no
// element: a long over what follows.
TEST(Registration, AssemblyLabelsNameTheirCode) {
    auto t = WithConstants("DAT\n        org 0\nentry   mov a, b\n:loop   jmp #:loop\nmask    long $FF\n"
                           "alone\n        nop\nbuf     res 4\na long 0\nb long 0\n");
    Out out;
    ProcessDats(*t, out);
    for (auto [name, count] : {std::pair{"entry", 2}, {"alone", 2}, {"buf", 1}, {"mask", 1}}) {
        int slot = FindSymbol(t->syms, name);
        ASSERT_GE(slot, 0) << name;
        EXPECT_EQ(GetSymbolType(t->syms, slot), SYM_DAT) << name;
        EXPECT_EQ(t->syms.symbol[static_cast<size_t>(slot)].size, 2) << name;
        EXPECT_EQ(GetSymbolArray(t->syms, slot), count) << name;
    }
    EXPECT_FALSE(t->errors);
    EXPECT_EQ(FindSymbol(t->syms, ":loop"), -1);
    EXPECT_EQ(FindSymbol(t->syms, "org"), -1);
    EXPECT_EQ(FindSymbol(t->syms, "nop"), -1);
}

TEST(Prototypes, KeywordNamesGetATrailingUnderscore) {
    Translation t;
    t.src.bytes = "PUB this(default, union) : switch\nPUB Start(char)\n";
    Out out;
    ProcessPrototypes(t, "pub", out);
    EXPECT_EQ(out.text, "    int32_t this_(int32_t default_, int32_t union_);\n    int32_t Start(int32_t char_);\n");
}

TEST(ObjectFiles, SeveralSpellingsOnDiskTakeTheFirstInNameOrder) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("spinxlat_case_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Files left by an earlier run under the same name would change which spelling is found, so
    // the directory starts out empty.
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* f : {"Serial.spin", "SERIAL.spin", "exact.spin", "Exact.spin"}) std::ofstream(dir / f) << "\n";
    // This spelling was not created, so it can only exist where names match regardless of case.
    // There the files above overwrite one another and the choice under test cannot arise.
    if (fs::exists(dir / "serial.spin")) {  // a file system that ignores case
        fs::remove_all(dir);
        GTEST_SKIP();
    }
    auto t = std::make_unique<Translation>();
    t->src.bytes = "OBJ\n  a : \"serial\"\n  b : \"exact\"\n  c : \"other\"\n";
    t->dir = dir.string();
    ProcessObjects(*t);
    // Two spellings match "serial", and SERIAL wins because "E" sorts before "e". For "exact" the
    // identical spelling is taken even though Exact sorts first. No file matches "other", which
    // keeps the spelling of the source.
    const struct {
        const char* instance;
        const char* file;
    } cases[] = {{"a", "SERIAL"}, {"b", "exact"}, {"c", "other"}};
    for (const auto& c : cases) {
        int slot = FindSymbol(t->syms, c.instance);
        ASSERT_GE(slot, 0) << c.instance;
        EXPECT_STREQ(t->syms.symbol[static_cast<size_t>(slot)].file, c.file) << c.instance;
    }
    fs::remove_all(dir);
}

// A name is looked for as written, then with ".spin"; a folder is no file; the
// found file's spelling (its folders' too) less its extension names the include.
TEST(ObjectFiles, NameAsWrittenThenWithSpin) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("spinxlat_dots_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(dir);
    fs::create_directories(dir / "dup");
    fs::create_directories(dir / "Sub");
    for (const char* f : {"drv v1.4.spin", "drv v1.spin", "notes.txt", "dup.spin", "Cased v2.SPIN", "Sub/Deep.spin"})
        std::ofstream(dir / f) << "\n";
    auto t = std::make_unique<Translation>();
    t->dir = dir.string();
    const struct {
        const char* written;
        const char* file;
        const char* path;  // within dir; empty: not found
    } cases[] = {
        {"drv v1.4", "drv v1.4", "drv v1.4.spin"},
        {"drv v1", "drv v1", "drv v1.spin"},
        {"drv v1.4.spin", "drv v1.4", "drv v1.4.spin"},
        {"notes.txt", "notes", "notes.txt"},
        {"dup", "dup", "dup.spin"},
        {"drv v9.9", "drv v9.9", ""},
        {"gone.spin", "gone", ""},
    };
    for (const auto& c : cases) {
        ObjectLookup r = ResolveObjectFile(*t, c.written);
        EXPECT_EQ(r.file, c.file) << c.written;
        EXPECT_EQ(r.path, *c.path ? (dir / c.path).lexically_normal().string() : std::string()) << c.written;
    }
    if (!fs::exists(dir / "cased v2.spin")) {  // a file system that keeps case apart
        EXPECT_EQ(ResolveObjectFile(*t, "cased v2").file, "Cased v2");
        EXPECT_EQ(ResolveObjectFile(*t, "sub/deep").file, "Sub/Deep");  // the folder in any case too
        EXPECT_EQ(ResolveObjectFile(*t, "sub/deep").path, (dir / "Sub/Deep.spin").lexically_normal().string());
    }
    fs::remove_all(dir);
}

// Floats in CON values and DAT data are written as their folded 32-bit patterns;
// a float constant named alone keeps its name; one the reader cannot evaluate is
// written from the tree with its literals as patterns, and warned about once.
TEST(ConvertValue, FloatsAreWrittenAsTheirPatterns) {
    auto t = WithConstants("CON\n  HALF = 0.5\nOBJ\n  io : \"serial\"\n");
    t->inputPath = "demo.spin";
    t->line = 7;
    const struct {
        const char* value;
        const char* cpp;
    } cases[] = {
        {"2.5", "0x40200000"},
        {"-1.5", "int32_t(0xBFC00000)"},
        {"HALF * 4.0", "0x40000000"},
        {"HALF", "HALF"},
        {"PI", "PI"},
        {"HALF > 0.25", "0x3F800000"},  // float 1.0 for true
        {"1_000.25", "0x447A1000"},
        {"io#F * 2.0", "serial_F * 0x40000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(*t, c.value), c.cpp) << c.value;
    Text(*t, "io#F * 2.0");  // the same line again: no second warning
    EXPECT_EQ(t->warnings,
              "demo.spin:7: warning: cannot be evaluated at translation time, written as it stands: io#F * 2.0\n");
}

// The compile-time values of method code: a float literal, constant(...),
// float(), trunc() and round().
TEST(FoldConstantPrimary, ValuesTextsAndWarnings) {
    auto t = WithConstants("CON\n  RATE = 2.5\n  SIZE = 4\n  LINKED = io#N\nOBJ\n  io : \"serial\"\n");
    AddSymbol(t->syms, "n", 0, SYM_LOCAL);
    t->inputPath = "m.spin";
    t->line = 3;
    const struct {
        const char* primary;
        FoldResult result;
        const char* text;
    } cases[] = {
        {"1.5", FOLD_VALUE, "0x3FC00000"},
        {"1e+6", FOLD_VALUE, "0x49742400"},
        {"15", FOLD_WRITTEN, ""},                  // an integer literal
        {"constant(RATE * 2.0)", FOLD_VALUE, "0x40A00000"},
        {"CONSTANT(-1.5)", FOLD_VALUE, "int32_t(0xBFC00000)"},
        {"constant(trunc(RATE) + 1)", FOLD_VALUE, "3"},
        {"constant(RATE > 3.0)", FOLD_VALUE, "0x0"},
        {"constant(SIZE * 2)", FOLD_WRITTEN, ""},  // an integer: as written
        {"constant(io#N + 1)", FOLD_WRITTEN, ""},
        {"constant(LINKED - 1)", FOLD_WRITTEN, ""},  // a constant defined from a used object's
        {"trunc(2.7)", FOLD_VALUE, "2"},
        {"trunc(-2.7)", FOLD_VALUE, "-2"},         // one token, no parentheses
        {"round(2.5)", FOLD_VALUE, "3"},
        {"Round(-2.5)", FOLD_VALUE, "-2"},
        {"float(SIZE)", FOLD_VALUE, "0x40800000"},
        {"float(-7)", FOLD_VALUE, "int32_t(0xC0E00000)"},
        {"float(n)", FOLD_FAILED, ""},
        {"trunc(3)", FOLD_FAILED, ""},             // trunc of an integer
        {"constant(n * 2)", FOLD_FAILED, ""},
        {"constant(io#F * 2.0)", FOLD_FAILED, ""},
        {"round(x[1])", FOLD_FAILED, ""},          // no expression the reader reads
        {"1e99", FOLD_FAILED, ""},                 // beyond a 32-bit float
        {"float(1", FOLD_WRITTEN, ""},             // no closing ")"
    };
    int failed = 0;
    for (const auto& c : cases) {
        Tokens tk(c.primary);
        std::string text;
        EXPECT_EQ(FoldConstantPrimary(*t, tk.view, text), c.result) << c.primary;
        if (c.result == FOLD_VALUE) {
            EXPECT_EQ(text, c.text) << c.primary;
        }
        failed += c.result == FOLD_FAILED;
    }
    // One warning for each that fails, naming the file and line.
    size_t lines = 0;
    for (char ch : t->warnings) lines += ch == '\n';
    EXPECT_EQ(lines, static_cast<size_t>(failed));
    EXPECT_NE(t->warnings.find("m.spin:3: warning: cannot be evaluated at translation time, written as it stands: float(n)\n"),
              std::string::npos);
}
