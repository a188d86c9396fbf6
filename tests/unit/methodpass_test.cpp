// Method headers and the method pass: what the golden files cannot show - the
// locals a header registers with their values, pubptr, the block state a header
// leaves, and the pass's state across very deep nesting and repeated runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "spinxlat.h"

namespace {

struct HeaderCase {
    const char* line;
    const char* output;
    std::vector<std::pair<std::string, long>> locals;  // in slot order
    const char* pubptr;
};

std::unique_ptr<Translation> NewTranslation() {
    auto t = std::make_unique<Translation>();
    t->name = "Obj";
    return t;
}

std::string TranslateHeaderLine(Translation& t, const char* text) {
    TokenList line;
    tokenize(line, text);
    t.method.indent = GetIndent(text);
    Out out;
    TranslateHeader(t, line, out);
    return out.text;
}

std::vector<std::pair<std::string, long>> Locals(const Translation& t) {
    std::vector<std::pair<std::string, long>> v;
    for (const SymbolEntry& e : t.syms.symbol)
        if (e.type == SYM_LOCAL) v.emplace_back(e.name, e.value);
    return v;
}

const HeaderCase kHeaders[] = {
    {"PUB main", "\nint32_t Obj_Class::main(void)\n{\n  int32_t result = 0;\n", {}, "result"},
    {"PRI start | i, j", "\nint32_t Obj_Class::start(void)\n{\n  int32_t result = 0;\n  int32_t i, j;\n",
     {{"i", 4}, {"j", 8}}, "result"},
    {"PUB get : val", "\nint32_t Obj_Class::get(void)\n{\n  int32_t val = 0;\n", {{"val", 0}}, "val"},
    {"PUB set(v)", "\nint32_t Obj_Class::set( int32_t v)\n{\n  int32_t result = 0;\n", {{"v", 4}}, "result"},
    // An array local is one name; its brackets and count declare nothing.
    {"PUB add(x, y) : sum | tmp, buf[4]",
     "\nint32_t Obj_Class::add( int32_t x,  int32_t y)\n{\n  int32_t sum = 0;\n  int32_t tmp, buf[4];\n",
     {{"x", 4}, {"y", 8}, {"sum", 0}, {"tmp", 12}, {"buf", 16}},
     "sum"},
    // A return name glued to its ":".
    {"PUB start(pin):okay", "\nint32_t Obj_Class::start( int32_t pin)\n{\n  int32_t okay = 0;\n",
     {{"pin", 4}, {"okay", 0}}, "okay"},
    // A ":" that names nothing, or names a comment, declares no return name.
    {"PUB q :", "\nint32_t Obj_Class::q(void)\n{\n  int32_t result = 0;\n", {}, "result"},
    {"PUB q : ' no name", "\nint32_t Obj_Class::q(void)\n{\n  int32_t result = 0;\n  // no name\n", {}, "result"},
    // A parameter list that the line leaves open ends with it.
    {"PUB f(", "\nint32_t Obj_Class::f()\n{\n  int32_t result = 0;\n", {}, "result"},
    {"PUB f(a, b", "\nint32_t Obj_Class::f( int32_t a,  int32_t b)\n{\n  int32_t result = 0;\n", {{"a", 4}, {"b", 8}},
     "result"},
    {"PUB f(a ' why", "\nint32_t Obj_Class::f( int32_t a)\n{\n  int32_t result = 0;\n  // why\n", {{"a", 4}}, "result"},
    // The header comment: a line of its own after every declaration, at the
    // header's indentation plus 2; one quote is taken off.
    {"PUB w(a) : r | b ' sums", "\nint32_t Obj_Class::w( int32_t a)\n{\n  int32_t r = 0;\n  int32_t b;\n  // sums\n",
     {{"a", 4}, {"r", 0}, {"b", 8}}, "r"},
    {"PUB w '' doc", "\nint32_t Obj_Class::w(void)\n{\n  int32_t result = 0;\n  //' doc\n", {}, "result"},
    {"    PRI s | t", "\n    int32_t Obj_Class::s(void)\n    {\n      int32_t result = 0;\n      int32_t t;\n", {{"t", 4}},
     "result"},
};

}  // namespace

TEST(TranslateHeader, FormsLocalsAndReturnName) {
    for (const HeaderCase& c : kHeaders) {
        SCOPED_TRACE(c.line);
        auto t = NewTranslation();
        EXPECT_EQ(TranslateHeaderLine(*t, c.line), c.output);
        EXPECT_EQ(Locals(*t), c.locals);
        EXPECT_STREQ(t->method.pubptr, c.pubptr);
        // The header leaves level 1 open two columns right of itself.
        EXPECT_EQ(t->method.level, 1);
        EXPECT_EQ(t->method.levind[1], GetIndent(c.line) + 2);
        EXPECT_EQ(t->method.levtype[1], BLK_PLAIN);
    }
}

TEST(TranslateHeader, ReturnNameIsThePoolCopy) {
    auto t = NewTranslation();
    TranslateHeaderLine(*t, "PUB get : val");
    int slot = FindSymbol(t->syms, "VAL");
    ASSERT_GE(slot, 0);
    EXPECT_EQ(t->method.pubptr, t->syms.symbol[static_cast<size_t>(slot)].name);
}

TEST(TranslateHeader, FreesThePreviousMethodsLocals) {
    auto t = NewTranslation();
    int method = AddSymbol(t->syms, "main", 0, SYM_METHOD);
    TranslateHeaderLine(*t, "PUB first(a) : r | b");
    ASSERT_GE(FindSymbol(t->syms, "b"), 0);
    t->method.level = 0;
    TranslateHeaderLine(*t, "PUB second(c)");
    EXPECT_EQ(FindSymbol(t->syms, "a"), -1);
    EXPECT_EQ(FindSymbol(t->syms, "r"), -1);
    EXPECT_EQ(FindSymbol(t->syms, "b"), -1);
    EXPECT_GE(FindSymbol(t->syms, "c"), 0);
    EXPECT_STREQ(t->method.pubptr, "result");
    // A declaration is not a local: it survives.
    EXPECT_EQ(FindSymbol(t->syms, "main"), method);
}

TEST(TranslateHeader, PendingCommentsComeAfterTheBlankLine) {
    auto t = NewTranslation();
    AddComment(t->comments, "// before");
    EXPECT_EQ(TranslateHeaderLine(*t, "PUB main"), "\n// before\nint32_t Obj_Class::main(void)\n{\n  int32_t result = 0;\n");
    EXPECT_TRUE(t->comments.entries.empty());
}

TEST(TranslateHeader, ALineWithoutANameWritesNothing) {
    auto t = NewTranslation();
    EXPECT_EQ(TranslateHeaderLine(*t, "PUB"), "");
    EXPECT_EQ(t->method.level, 0);
}

namespace {

std::string TranslateMethods(const std::string& source) {
    std::string h, c;
    TranslateSource(source, "Obj", h, c);
    size_t at = c.find("\nint32_t Obj_Class::");
    return at == std::string::npos ? c : c.substr(at);
}

}  // namespace

// A nesting far deeper than any fixed stack: every level opens and closes, and
// a repeat-from loop at the bottom keeps its closing text.
TEST(ProcessPubs, NestsAsDeepAsTheSource) {
    const int depth = 3000;
    std::string src = "PUB deep | a\n";
    for (int k = 0; k < depth; ++k) src += std::string(static_cast<size_t>(2 + k), ' ') + "if a\n";
    src += std::string(static_cast<size_t>(2 + depth), ' ') + "repeat a from 1 to 2\n";
    src += std::string(static_cast<size_t>(3 + depth), ' ') + "a := 1\n";
    std::string out = TranslateMethods(src);
    EXPECT_EQ(std::count(out.begin(), out.end(), '{'), depth + 2);
    EXPECT_EQ(std::count(out.begin(), out.end(), '}'), depth + 2);
    std::string closer = std::string(static_cast<size_t>(2 + depth), ' ') + "while(repeat_from(a, 1, 2, 1));\n";
    EXPECT_NE(out.find(closer), std::string::npos);
}

// The pass keeps its state in the translation: the same source gives the same
// text in a second translation, and the source is read to its end and rewound.
TEST(ProcessPubs, RunsAgainFromAFreshState) {
    const std::string src = "PUB a | i\n  repeat\n    i++\n";
    std::string first = TranslateMethods(src);
    EXPECT_EQ(TranslateMethods(src), first);

    auto t = NewTranslation();
    t->src.bytes = src;
    Out out;
    ProcessPubs(*t, "Obj", out);
    EXPECT_EQ(out.text, first);
    EXPECT_EQ(t->src.pos, 0u);
    EXPECT_EQ(t->method.level, 0);
}

// Spin names that are C++ keywords or runtime names are written with "_" in the
// definition, the parameters, the locals and the return variable.
TEST(TranslateHeader, ReservedNamesGetAnUnderscore) {
    auto t = NewTranslation();
    EXPECT_EQ(TranslateHeaderLine(*t, "PUB delete(char, int) : new | time, SHR"),
              "\nint32_t Obj_Class::delete_( int32_t char_,  int32_t int_)\n{\n  int32_t new_ = 0;\n  int32_t time_, SHR_;\n");
    EXPECT_STREQ(t->method.pubptr, "new_");
    EXPECT_GE(FindSymbol(t->syms, "new"), 0);  // registered by its Spin name
}
