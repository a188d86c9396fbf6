// Declaration passes: what they register for the later passes, the object file
// name, DAT size names, the DAT separator and line-break state, and prototypes.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>

#include "spinxlat.h"

namespace {

// A translation over `source` with the passes of the header run done.
std::unique_ptr<Translation> HeaderRun(const char* source, std::string* header = nullptr) {
    // The three passes run in the order that the slot comparisons in the Registration test expect.
    // No separate call is made for methods, yet PUB and PRI names end up in the symbol table and
    // their prototypes in the text, so both come out of these calls.
    auto t = std::make_unique<Translation>();
    t->src.bytes = source;
    t->name = "demo";
    ProcessObjects(*t);
    // One Out is shared by the constants and the VAR pass, so the header handed back holds their
    // text in that order.
    Out out;
    ProcessConstants(*t, "demo", out);
    ProcessVars(*t, "demo", out, 1);
    if (header) *header = out.text;
    return t;
}

// A missing name fails the test here, and slot 0 then takes its place, because -1 cast to size_t
// would be a huge index. Checks that follow such a failure compare an unrelated entry, so read the
// first message first.
const SymbolEntry& Entry(const Translation& t, const char* name) {
    int slot = FindSymbol(t.syms, name);
    EXPECT_GE(slot, 0) << name;
    return t.syms.symbol[static_cast<size_t>(slot < 0 ? 0 : slot)];
}

}  // namespace

TEST(ObjectFileName, QuotesGo) {
    const struct {
        const char* token;
        const char* file;
    } cases[] = {
        {"\"serial\"", "serial"},
        {"\"serial.spin\"", "serial.spin"},
        {"\"I2C driver v1.4\"", "I2C driver v1.4"},
        {"\"x\"", "x"},
        {"x", "x"},    // one character: kept
        {"ab", "a"},   // two: the last goes
        {"abc", "b"},  // more: first and last go, whatever they are
    };
    for (const auto& c : cases) EXPECT_EQ(ObjectFileName(c.token), c.file) << c.token;
}

// The output name of a file: less a final ".spin" in any case, else less the
// last extension of the last component; other dots stay.
TEST(ObjectOutputName, FinalSpinOrLastExtensionGoes) {
    const struct {
        const char* file;
        const char* name;
    } cases[] = {
        {"serial.spin", "serial"},
        {"Serial.SPIN", "Serial"},
        {"lib/serial.Spin", "lib/serial"},
        {"a.b.spin", "a.b"},
        {"I2C Spin driver v1.4od.spin", "I2C Spin driver v1.4od"},
        {"motor.txt", "motor"},
        {"a.b.txt", "a.b"},
        {"motor", "motor"},
        {"v1.2/motor", "v1.2/motor"},  // a "." of a directory is no extension
        {"v1.2\\motor", "v1.2\\motor"},
        {"v1.2/motor.spin", "v1.2/motor"},
    };
    for (const auto& c : cases) EXPECT_EQ(ObjectOutputName(c.file), c.name) << c.file;
}

TEST(Registration, ObjectsConstantsVarsAndMethods) {
    auto t = HeaderRun(
        "OBJ\n  sio : \"serial.spin\"\n  bad :\n"
        "CON\n  Max = 4\n  MIN =\n"
        "VAR\n  word a, b[4], c\n  long grid[Max], last\n"
        "PUB start(pin)\nPRI blink\nPUB\nPUB ' no name\n");
    // Names are looked up in a different case from the source, since Spin ignores case. The entry
    // itself keeps the spelling of the declaration, as the check on "Max" below shows.
    const SymbolEntry& sio = Entry(*t, "SIO");
    EXPECT_EQ(sio.type, SYM_OBJECT);
    EXPECT_STREQ(sio.file, "serial");
    EXPECT_EQ(FindSymbol(t->syms, "bad"), -1);  // two tokens: no instance

    EXPECT_EQ(Entry(*t, "max").type, SYM_CONST);
    EXPECT_EQ(Entry(*t, "max").array, 1);
    EXPECT_STREQ(Entry(*t, "max").name, "Max");
    EXPECT_EQ(FindSymbol(t->syms, "MIN"), -1);  // two tokens: no constant

    // For a VAR name, array is a marker and not a length: b[4] and grid[Max] both give 2, a plain
    // name gives 0. The c after b[4] makes sure the marker does not carry over to the next name on
    // the line.
    const struct {
        const char* name;
        int array;
    } vars[] = {{"a", 0}, {"b", 2}, {"c", 0}, {"grid", 2}, {"last", 0}};
    for (const auto& v : vars) {
        EXPECT_EQ(Entry(*t, v.name).type, SYM_VAR) << v.name;
        EXPECT_EQ(Entry(*t, v.name).array, v.array) << v.name;
    }
    EXPECT_EQ(FindSymbol(t->syms, "4"), -1);  // array sizes are not names

    EXPECT_EQ(Entry(*t, "start").type, SYM_METHOD);
    EXPECT_EQ(Entry(*t, "blink").type, SYM_METHOD);
    // A PUB line without a name must register neither its keyword nor the comment that follows it.
    EXPECT_EQ(FindSymbol(t->syms, "PUB"), -1);
    EXPECT_EQ(FindSymbol(t->syms, "' no name"), -1);
    // Objects first, then constants, VAR names, PRI and PUB methods.
    EXPECT_LT(FindSymbol(t->syms, "sio"), FindSymbol(t->syms, "Max"));
    EXPECT_LT(FindSymbol(t->syms, "Max"), FindSymbol(t->syms, "a"));
    EXPECT_LT(FindSymbol(t->syms, "last"), FindSymbol(t->syms, "blink"));
    // The source has start before blink; start gets the higher slot because PRI methods are
    // registered ahead of PUB ones.
    EXPECT_LT(FindSymbol(t->syms, "blink"), FindSymbol(t->syms, "start"));
}

TEST(Registration, DatLabelsWithSizeAndCount) {
    auto t = HeaderRun(
        "DAT\n  long 9\n"
        "one long 5\ntbl word 1, 2\n    byte 3\nmsg byte \"Hi\", 0\nnone\nempty byte \"\"\n"
        "CON\nDAT\n    long 4, 5\n");
    Out out;
    ProcessDats(*t, out);
    const struct {
        const char* name;
        int size;
        int array;
    } labels[] = {{"one", 2, 1}, {"tbl", 1, 2}, {"msg", 0, 3}, {"none", 0, 1}, {"empty", 0, 1}};
    for (const auto& l : labels) {
        EXPECT_EQ(Entry(*t, l.name).type, SYM_DAT) << l.name;
        EXPECT_EQ(Entry(*t, l.name).size, l.size) << l.name;
        EXPECT_EQ(Entry(*t, l.name).array, l.array) << l.name;
    }
}

// The offsets are the chip's: a label alone on its line lies where the data
// before it ended, at that data's size; each size is aligned to itself.
TEST(DatLayout, LabelsLieWhereSpinPlacesThem) {
    auto t = HeaderRun(
        "DAT\n  long 1, 2\nfirst byte 1, 2, 3\ngap\n  long 4\nover\n  byte 5, 6\nw word 7\n  byte 8\n"
        "same\n  byte 9\nentry mov a, b\nnone byte 1[0]\n  long 10\ntail\n");
    Out out;
    ProcessDats(*t, out);
    const struct {
        const char* name;
        long offset;
        bool overlay;
        int size;
    } labels[] = {
        {"first", 8, false, 0},  // after the longs before the first label
        {"gap", 11, true, 0},    // the byte that aligns the long
        {"over", 16, true, 2},   // a long over the bytes after it
        {"w", 18, false, 1},
        {"same", 21, false, 0},  // the bytes after it: the byte 8 lies at 20
        {"entry", 24, false, 2}, // an assembly label: one long, aligned
        {"none", 28, true, 0},   // no element, no room
        {"tail", 32, true, 2},   // at the end, after the long 10 at 28
    };
    ASSERT_EQ(t->dat.labels.size(), std::size(labels));
    for (size_t k = 0; k < std::size(labels); ++k) {
        const auto& [slot, place] = t->dat.labels[k];
        const DatMember& m = t->dat.members[static_cast<size_t>(place.member)];
        EXPECT_EQ(SymbolName(t->syms, slot), labels[k].name);
        EXPECT_EQ(m.offset, labels[k].offset) << labels[k].name;
        EXPECT_EQ(place.overlay, labels[k].overlay) << labels[k].name;
        EXPECT_EQ(place.size, labels[k].size) << labels[k].name;
    }
}

TEST(Registration, PrototypeKeywordsInAnyCaseOutsideBraceComments) {
    std::string header;
    HeaderRun("Pub a\nPUB b\n{\npub hidden\n}\npRi c\n", &header);
    EXPECT_NE(header.find("private:\n    int32_t c(void);\npublic:\n    int32_t a(void);\n    int32_t b(void);\n};\n"),
              std::string::npos)
        << header;
    EXPECT_EQ(header.find("hidden"), std::string::npos);
}

TEST(Prototypes, ParameterListForms) {
    const struct {
        const char* line;
        const char* prototype;
    } cases[] = {
        {"PUB start(pin, baud) : ok", "    int32_t start(int32_t pin, int32_t baud);\n"},
        {"PUB blink", "    int32_t blink(void);\n"},
        {"PUB idle()", "    int32_t idle();\n"},
        {"PUB go : r | bar, x", "    int32_t go(void);\n"},
        {"PUB one(a)", "    int32_t one(int32_t a);\n"},
        {"PUB open(a, b", "    int32_t open(int32_t a, int32_t b);\n"},      // unclosed: ends at the last token
        {"PUB cut(a ' note", "    int32_t cut(int32_t a);\n"},            // unclosed: ends at the comment
        {"PUB noted ' note", "    int32_t noted(void);\n"},
        {"PUB", ""},
        {"PUB ' only a comment", ""},
    };
    for (const auto& c : cases) {
        Translation t;
        t.src.bytes = c.line;
        Out out;
        ProcessPrototypes(t, "pub", out);
        EXPECT_EQ(out.text, c.prototype) << c.line;
    }
}

// The codes are ordered by width, so 1 << code is the size in bytes: 1, 2 and 4. DAT labels carry
// the same codes in their size field. A prefix such as "by" or a longer word such as "longest"
// gives -1.
TEST(SizeNameCode, WholeTokenInAnyCase) {
    const struct {
        const char* token;
        int code;
    } cases[] = {{"byte", 0}, {"BYTE", 0}, {"Word", 1}, {"word", 1}, {"long", 2}, {"LoNg", 2},
                 {"bytes", -1}, {"longest", -1}, {"by", -1}, {"", -1}, {"x", -1}};
    for (const auto& c : cases) EXPECT_EQ(SizeNameCode(c.token), c.code) << c.token;
}

TEST(CheckDatState, NothingWhileNoDeclarationIsOpen) {
    // A default DatState has no declaration open. The second argument is 0 before an element and 1
    // to close; in this state neither may write text or mark an element as written.
    DatState ds;
    Out out;
    CheckDatState(ds, 0, out);
    CheckDatState(ds, 1, out);
    EXPECT_EQ(out.text, "");
    EXPECT_EQ(ds.written, 0);
}

TEST(CheckDatState, SeparatorsAndBreaks) {
    const struct {
        int column;
        int written;
        const char* text;
        int columnAfter;
    } cases[] = {
        {30, 0, "", 30},          // the first element: no separator
        {0, 0, "        ", 8},    // after a comment line: indented below the member
        {30, 1, ", ", 32},        // the next element
        {70, 1, ", ", 72},        // 70 is not past the limit
        {71, 1, ",\n        ", 8},  // past it: a new line
    };
    for (const auto& c : cases) {
        DatState ds;
        ds.form = DAT_ARRAY;
        ds.column = c.column;
        ds.written = c.written;
        Out out;
        CheckDatState(ds, 0, out);
        EXPECT_EQ(out.text, c.text) << c.column << " " << c.written;
        EXPECT_EQ(ds.column, c.columnAfter) << c.column << " " << c.written;
        EXPECT_EQ(ds.written, 1);
    }
}

TEST(CheckDatState, CloseEndsTheDeclaration) {
    const struct {
        int form;
        int column;
        int elements;
        const char* text;
    } cases[] = {
        {DAT_ARRAY, 30, 2, "};\n"},
        {DAT_SCALAR, 20, 1, ";\n"},
        {DAT_SCALAR, 16, 0, "0;\n"},      // a label without data is 0
        {DAT_SCALAR, 0, 0, "        0;\n"},  // ... also after a comment line
        {DAT_ARRAY, 0, 0, "    };\n"},       // the end after a comment line
    };
    for (const auto& c : cases) {
        DatState ds;
        ds.form = c.form;
        ds.column = c.column;
        ds.elements = c.elements;
        Out out;
        CheckDatState(ds, 1, out);
        EXPECT_EQ(out.text, c.text) << c.form << " " << c.elements;
        EXPECT_EQ(ds.form, DAT_NONE);
        EXPECT_EQ(ds.column, 0);
        EXPECT_EQ(ds.written, 0);
    }
}

TEST(Translations, ManyInOneProcessAreIndependent) {
    std::string h1, c1, h2, c2;
    const char* source = "CON\n  A = B\n  B = 1\nVAR\n  long x\nDAT\nt long 1, 2\n";
    TranslateSource(source, "demo", h1, c1);
    TranslateSource(source, "demo", h2, c2);
    // The same source gives the same text twice only if the first run leaves nothing behind, such
    // as symbols or counters, that the second one would see.
    EXPECT_EQ(h1, h2);
    EXPECT_EQ(c1, c2);
    // A is written as a macro naming demo_B, not as a value. It can therefore stand before the
    // definition of B, since a macro is expanded where it is used.
    EXPECT_NE(h1.find("#define demo_A demo_B\n"), std::string::npos) << h1;
}
