// The expression reader in method mode: Spin's ranks, assignments grouping from
// the right, every operand form and every unary form, read into a tree shown
// here in prefix form; input it cannot read; the statement text a warning
// quotes; and the warnings of a whole run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "expressions/expressions.h"
#include "spinxlat.h"

namespace {

// Declared ahead because Show and Args call each other.
std::string Show(const ExprParser& p, int n);

// Arguments form a linked list by index: next leads to the following node and a negative value
// ends it. Each one brings its own leading space, so an empty list adds nothing and f() prints as
// (call f).
std::string Args(const ExprParser& p, int first) {
    std::string s;
    for (int k = first; k >= 0; k = p.nodes[static_cast<size_t>(k)].next) s += " " + Show(p, k);
    return s;
}

// Nodes refer to their children by index into p.nodes, through a and b. Operators print in front
// of their operands with brackets around each group, so the grouping can be compared as plain
// text: a + b * c must give (+ a (* b c)).
std::string Show(const ExprParser& p, int n) {
    const Node& node = p.nodes[static_cast<size_t>(n)];
    std::string tok = node.tok;
    switch (node.kind) {
    case NK_ATOM: return tok;
    case NK_PAREN: return "(paren " + Show(p, node.a) + ")";
    case NK_UNARY: return "(" + tok + " " + Show(p, node.a) + ")";
    case NK_BINARY: return "(" + tok + " " + Show(p, node.a) + " " + Show(p, node.b) + ")";
    case NK_ADDRESS: return "(@ " + Show(p, node.a) + ")";
    case NK_CALL: return "(call " + Show(p, node.a) + Args(p, node.b) + ")";
    case NK_INDEX: return "(index " + Show(p, node.a) + " " + Show(p, node.b) + ")";
    // Memory access, view and member share one layout and differ by token: byte[p] prints (byte
    // p), while count.byte prints (.byte count) with the dot.
    case NK_MEMORY: return "(" + tok + " " + Show(p, node.a) + ")";
    case NK_VIEW: return "(" + tok + " " + Show(p, node.a) + ")";
    case NK_MEMBER: return "(" + tok + " " + Show(p, node.a) + ")";
    // The prefix "post" keeps a~ apart from ~a, which would otherwise print alike.
    case NK_POSTFIX: return "(post" + tok + " " + Show(p, node.a) + ")";
    case NK_ASSIGN: return "(" + tok + " " + Show(p, node.a) + " " + Show(p, node.b) + ")";
    // The contents are not shown, so a test with string(...) checks that the form is recognized
    // but not which characters were read.
    case NK_STRING: return "string";
    case NK_CONSTANT: return "(constant " + Show(p, node.a) + ")";
    case NK_RANGE: return "(.. " + Show(p, node.a) + " " + Show(p, node.b) + ")";
    case NK_TRAP: return "(\\ " + Show(p, node.a) + ")";
    // A node kind without a case above shows up as "?" and fails the comparison instead of passing
    // unnoticed.
    default: return "?";
    }
}

// The tree of a method expression, or "unread".
std::string Read(const char* text) {
    TokenList tl;
    tokenize(tl, text);
    TokenView view(tl.tok.begin(), tl.tok.end());
    ExprParser p(view, true);
    int root = ParseExpression(p);
    // A negative root covers tokens left over as well as broken syntax: "a b" and "a + b)" start
    // with a readable operand and still count as unread.
    return root < 0 ? "unread" : Show(p, root);
}

// Operators of one rank group from the left, as in a - b + c. Several ranks differ from C++: 3 * 6
// & 5 is 3 * (6 & 5) = 12 in Spin, where C++ would take 18 & 5 = 0, and 2 | 4 * 3 is (2 | 4) * 3 =
// 18 instead of 14. Word operators rank the same in any case, but the token keeps its spelling,
// hence (Or (AND ...)).
TEST(ExpressionReader, Ranks) {
    const struct {
        const char* spin;
        const char* tree;
    } cases[] = {
        // Each rank against the next looser one, and a tighter one on the right.
        {"-a << b", "(<< (- a) b)"},
        {"a << b & c", "(& (<< a b) c)"},
        {"a & b << c", "(& a (<< b c))"},
        {"a -> b <- c >> d ~> e >< f", "(>< (~> (>> (<- (-> a b) c) d) e) f)"},
        {"a & b | c", "(| (& a b) c)"},
        {"a | b ^ c", "(^ (| a b) c)"},
        {"a ^ b * c", "(* (^ a b) c)"},
        {"a * b ** c / d // e", "(// (/ (** (* a b) c) d) e)"},
        {"a * b + c", "(+ (* a b) c)"},
        {"a + b * c", "(+ a (* b c))"},
        {"a - b + c", "(+ (- a b) c)"},
        {"a + b #> c", "(#> (+ a b) c)"},
        {"a #> b <# c", "(<# (#> a b) c)"},
        {"a <# b == c", "(== (<# a b) c)"},
        {"a < b <> c", "(<> (< a b) c)"},
        {"a > b == c =< d => e", "(=> (=< (== (> a b) c) d) e)"},
        {"not a == b", "(not (== a b))"},
        {"not a and b", "(and (not a) b)"},
        {"a and b or c", "(or (and a b) c)"},
        {"a or b and c", "(or a (and b c))"},
        {"NOT a AND b Or c", "(Or (AND (NOT a) b) c)"},
        {"x & $FF == 0", "(== (& x $FF) 0)"},
        {"single << 1 >> 24", "(>> (<< single 1) 24)"},
        {"3 * 6 & 5", "(* 3 (& 6 5))"},
        {"2 | 4 * 3", "(* (| 2 4) 3)"},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.spin), c.tree) << c.spin;
}

// An assignment inside an expression takes just the variable directly to its left and everything
// to its right. In col + 4 + width := f(1) the target is width alone, so the sum adds the value
// assigned to it. Parentheses end such an assignment early: (x := 4) * 10 multiplies the result of
// the assignment.
TEST(ExpressionReader, AssignmentsGroupFromTheRight) {
    const struct {
        const char* spin;
        const char* tree;
    } cases[] = {
        {"a := b := 0", "(:= a (:= b 0))"},
        {"x := a + b", "(:= x (+ a b))"},
        {"offset := col + 4 + width := f(1)", "(:= offset (+ (+ col 4) (:= width (call f 1))))"},
        {"y := (x := 4) * 10 + x", "(:= y (+ (* (paren (:= x 4)) 10) x))"},
        {"r := (v <-= 4) & $F", "(:= r (& (paren (<-= v 4)) $F))"},
        {"a += b -= c", "(+= a (-= b c))"},
        {"x[i] //= y", "(//= (index x i) y)"},
        {"byte[p][2] === 5", "(=== (index (byte p) 2) 5)"},
        {"a := b or c", "(:= a (or b c))"},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.spin), c.tree) << c.spin;
}

// A dotted name such as ser.start is a single atom, but after an index the member becomes a node
// of its own: led[i].stop gives (.stop (index led i)). In byte[p] the first bracket is the address
// and belongs to the memory node; a second bracket, as in long[p][2], is an index on top of it.
TEST(ExpressionReader, OperandForms) {
    // The selector before the ":" of lookupz and lookdown becomes the first argument, and a range
    // inside the list stays one argument: i: 1 .. 5 gives i and (.. 1 5).
    const struct {
        const char* spin;
        const char* tree;
    } cases[] = {
        {"x", "x"},
        {"$FF_FF + %1010 + %%123 + 1_000 + 1.5 + \"A\"", "(+ (+ (+ (+ (+ $FF_FF %1010) %%123) 1_000) 1.5) \"A\")"},
        {"f(a, b + 1)", "(call f a (+ b 1))"},
        {"f()", "(call f)"},
        {"ser.start(1, 2)", "(call ser.start 1 2)"},
        {"ser.stop", "ser.stop"},
        {"led[i].time(1)", "(call (.time (index led i)) 1)"},
        {"led[i].stop", "(.stop (index led i))"},
        {"ser#BAUD", "ser#BAUD"},
        {"buf[i + 1]", "(index buf (+ i 1))"},
        {"byte[p]", "(byte p)"},
        {"long[p][2]", "(index (long p) 2)"},
        {"WORD[p + 1]", "(WORD (+ p 1))"},
        {"count.byte[1]", "(index (.byte count) 1)"},
        {"count.word", "(.word count)"},
        {"@count", "(@ count)"},
        {"@buf[2]", "(@ (index buf 2))"},
        {"@@table[i]", "(@@ (index table i))"},
        {"string(\"ab\", 13)", "string"},
        {"constant(3 * 4) + 1", "(+ (constant (paren (* 3 4))) 1)"},
        {"lookupz(i: a, b .. c, \"xy\")", "(call lookupz i a (.. b c) \"xy\")"},
        {"lookdown(i: 1 .. 5)", "(call lookdown i (.. 1 5))"},
        {"\\f(x) + 1", "(+ (\\ (call f x)) 1)"},
        {"result", "result"},
        {"cnt + clkfreq", "(+ cnt clkfreq)"},
        {"outa[7 .. 0]", "(index outa (.. 7 0))"},
        {"dira[pin]", "(index dira pin)"},
        {"cognew(run(1), @stack)", "(call cognew (call run 1) (@ stack))"},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.spin), c.tree) << c.spin;
}

// Several signs work both before and after an operand, and what follows decides: in a~ - 1 the "~"
// belongs to a and the "-" is a subtraction. The space in "- -a" matters, since "--a" is a
// decrement. Unary signs bind tighter than the shift in ||-a >> 1, but looser than the view and
// index in -x.byte[1].
TEST(ExpressionReader, UnaryForms) {
    const struct {
        const char* spin;
        const char* tree;
    } cases[] = {
        {"-a", "(- a)"},
        {"+a", "(+ a)"},
        {"!a", "(! a)"},
        {"||a", "(|| a)"},
        {"^^a", "(^^ a)"},
        {"|<a", "(|< a)"},
        {">|a", "(>| a)"},
        {"~a", "(~ a)"},
        {"~~a", "(~~ a)"},
        {"++a", "(++ a)"},
        {"--a", "(-- a)"},
        {"? a", "(? a)"},
        {"@a", "(@ a)"},
        {"@@a", "(@@ a)"},
        {"not a", "(not a)"},
        {"\\f", "(\\ f)"},
        {"a~ - 1", "(- (post~ a) 1)"},
        {"a~~", "(post~~ a)"},
        {"a++ + a--", "(+ (post++ a) (post-- a))"},
        {"a ?", "(post? a)"},
        {"- -a", "(- (- a))"},
        {"||-a >> 1", "(>> (|| (- a)) 1)"},
        {"-x.byte[1]", "(- (index (.byte x) 1))"},
    };
    for (const auto& c : cases) EXPECT_EQ(Read(c.spin), c.tree) << c.spin;
}

// Besides missing operands and brackets, the list has complete text that must still be refused: 1
// := 2 has no variable to assign to, and f(a)) has a bracket too many.
TEST(ExpressionReader, InputItCannotRead) {
    for (const char* bad : {"a +", "(a + b", "a + b)", "f(a,", "x[1", "a b", "* a", "a := ", "byte[", "@",
                            "1 := 2", "f(a))"})
        EXPECT_EQ(Read(bad), "unread") << bad;
}

TEST(ExpressionReader, LongChainsStayLinear) {
    // A chain of 100,000 operators is a tree higher than the reader goes: it
    // gives up at once rather than recursing that deep.
    std::string chain = "a";
    for (int i = 0; i < 100000; ++i) chain += " + a";
    EXPECT_EQ(Read(chain.c_str()), "unread");
    // Brackets take the reader down before any operator is seen, a different path from the chain
    // above, so the depth limit has to hold here too.
    std::string nested = std::string(100000, '(') + "a" + std::string(100000, ')');
    EXPECT_EQ(Read(nested.c_str()), "unread");
    std::string shallow = "a";
    // The limit must not hit ordinary code: 500 operators in a row still have to be read.
    for (int i = 0; i < 500; ++i) shallow += " + a";
    EXPECT_NE(Read(shallow.c_str()), "unread");
}

// An apostrophe starts a comment only outside a string, so the one in "it's" stays and the text
// after the later one goes. Blanks and tabs at both ends are removed, also those in front of the
// comment.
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

// A whole run: an expression the reader cannot read is written as the token
// loop writes it, with a warning naming the file as opened and the physical
// line; statements whose operators C++ ranks otherwise get none, CON values none.
TEST(ExpressionWarnings, ARunReportsEachUnreadStatement) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("spinxlat_expr_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path spin = dir / "demo.spin";
    {
        // The inner block closes the stream, so the source is completely on disk before the run
        // below opens it.
        std::ofstream f(spin, std::ios::binary);
        f << "CON\n"
             "  K = 1 + 2 << 3\n"
             "PUB main | a, b\n"
             "  a := b + 1 << 2 ' shift\n"
             "  a := (b + 1 ' unbalanced\n"
             "  { a note\n"
             "    across lines }\n"
             "  if a & 1 == 0 { test }\n"
             "    b := a * { joined\n"
             "      here } b &\n";
    }
    std::string messages, warnings;
    // The argument has no extension, yet the warnings must name demo.spin, the file that was
    // opened.
    std::string arg = (dir / "demo").string();
    // Unread expressions do not make the run fail: the status stays 0 and the warnings arrive in
    // their own string, apart from messages.
    EXPECT_EQ(RunCommandLine({arg}, messages, warnings), 0);
    EXPECT_EQ(messages, "");
    std::string path = spin.string();
    // The statement spread over two lines is reported at its first, 9, and quoted with the brace
    // comment taken out and both parts joined.
    EXPECT_EQ(warnings, path + ":5: warning: expression not read, written as it stands: a := (b + 1\n" + path +
                            ":9: warning: expression not read, written as it stands: b := a * b &\n");
    std::ifstream cpp(dir / "demo.cpp");
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    std::string written((std::istreambuf_iterator<char>(cpp)), std::istreambuf_iterator<char>());
    // Spin shifts before it adds, so the output needs the parentheses: with b = 3 the value is 3 +
    // 4 = 7, while b + 1 << 2 in C++ would give 16.
    EXPECT_NE(written.find("a = b + (1 << 2);"), std::string::npos);
    EXPECT_NE(written.find("a = (b + 1;"), std::string::npos);  // as the token loop writes it
    EXPECT_NE(written.find("b = a * b &;"), std::string::npos);
    // The checks above are EXPECT, not ASSERT, so a failed one does not return early and the
    // directory is still removed.
    fs::remove_all(dir);
}

}  // namespace
