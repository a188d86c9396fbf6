// Operator table and size names: the first-match lookup with its letter rule,
// the mended rows, and the order invariant that keeps every row reachable.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "spinxlat.h"

namespace {

// The text of the row SearchOpsList finds, or "" when it finds none.
std::string Found(const char* input) {
    int i = SearchOpsList(input, OpsList);
    return i < 0 ? std::string() : std::string(OpsList[i].text);
}

int RowCount() {
    int n = 0;
    while (OpsList[n].text) ++n;
    return n;
}

struct LookupCase {
    const char* input;
    const char* row;  // "" for no operator
};

TEST(SearchOpsList, FirstMatchingRowAndTheLetterRule) {
    const LookupCase cases[] = {
        // The longest form wins by its place in the table.
        {"<>=", "<>="}, {"<>", "<>"}, {"<>x", "<>"}, {"<=", "<="}, {"<", "<"},
        {"//=", "//="}, {"//", "//"}, {"/", "/"}, {"===", "==="}, {"==", "=="},
        {"~>=", "~>="}, {"~>", "~>"}, {"#>=", "#>="}, {"#>", "#>"}, {"<#=", "<#="},
        // "^^=" is "^^": the row "^=" does not match at the second character.
        {"^^=", "^^"}, {"^^x", "^^"}, {"^=", "^="}, {"^", "^"},
        // Word operators refuse a following letter, digit or "_".
        {"orange", ""}, {"order", ""}, {"android", ""}, {"nothing", ""},
        {"quitting", ""}, {"next_x", ""}, {"or1", ""}, {"and_", ""},
        {"or(", "or"}, {"or", "or"}, {"not ", "not"}, {"not", "not"},
        {"and(a)", "and"}, {"quit", "quit"}, {"next ' c", "next"},
        // Only ASCII counts as a name character: a byte above 0x7F ends the word.
        {"or\xC3\xA9", "or"},
        // In any letter case, as Spin reads them; the letter rule holds too.
        {"OR", "or"}, {"And", "and"}, {"NOT", "not"}, {"Quit", "quit"}, {"NEXT", "next"},
        {"ORange", ""}, {"Nothing", ""},
        // Characters that are no operator alone.
        {":", ""}, {"=", ""}, {"#", ""}, {"$", ""}, {"%", ""}, {":=", ":="},
        {"", ""}, {"x", ""},
        // Punctuation rows.
        {"@@x", "@@"}, {"@x", "@"}, {"\\f(x)", "\\"}, {"[", "["}, {")", ")"},
        // Sign extension: "~" from bit 7, "~~" from bit 15.
        {"~x", "~"}, {"~~x", "~~"},
        // The mended assignment rows are found whole.
        {"*=", "*="}, {"**=", "**="}, {"->=", "->="}, {"<-=", "<-="},
        {"><=", "><="}, {"=<=", "=<="}, {"=>=", "=>="},
        // ... and their shorter relatives still are found as before.
        {"**", "**"}, {"*", "*"}, {"->", "->"}, {"-=", "-="}, {"-", "-"},
        {"<-", "<-"}, {"><", "><"}, {"=<", "=<"}, {"=>", "=>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Found(c.input), c.row) << "input: " << c.input;
}

TEST(SearchOpsList, RefusedWordOperatorEndsTheSearch) {
    // "not" matches "notx" first and is refused; no later row is looked at.
    EXPECT_EQ(SearchOpsList("notx", OpsList), -1);
    EXPECT_EQ(SearchOpsList("quit2", OpsList), -1);
}

struct ExpectedRow {
    const char* text;
    const char* replacement;  // null: none
    int kind;
};

bool SameText(const char* a, const char* b) { return (!a && !b) || (a && b && std::strcmp(a, b) == 0); }

// The 64 rows of the operator table in their order, with the sign-extension
// mend: "~~" is SEXW and "~" is SEXB.
const ExpectedRow kBaseRows[] = {
    {"===", "==", OPK_ASSIGN_COMPARE}, {"<>=", "!=", OPK_ASSIGN_COMPARE},
    {"<<=", nullptr, OPK_COPY}, {">>=", "SHR", OPK_ASSIGN_CALL},
    {"~>=", ">>=", OPK_RENAME}, {"<#=", "LIM_MAX", OPK_ASSIGN_CALL},
    {"#>=", "LIM_MIN", OPK_ASSIGN_CALL}, {"|<=", "DEC", OPK_ASSIGN_CALL},
    {">|=", "ENC", OPK_ASSIGN_CALL}, {"//=", "%=", OPK_RENAME},
    {":=", "=", OPK_RENAME}, {"<=", "<=", OPK_RENAME},
    {">=", ">=", OPK_RENAME}, {"/=", nullptr, OPK_COPY},
    {"-=", nullptr, OPK_COPY}, {"+=", nullptr, OPK_COPY},
    {"|=", nullptr, OPK_COPY}, {"&=", nullptr, OPK_COPY},
    {"^=", nullptr, OPK_COPY}, {"!=", "~=", OPK_RENAME},
    {"or", "||", OPK_RENAME}, {"and", "&&", OPK_RENAME},
    {"not", "!", OPK_RENAME}, {"=>", ">=", OPK_RENAME},
    {"=<", "<=", OPK_RENAME}, {"==", "==", OPK_RENAME},
    {"<>", "!=", OPK_RENAME}, {"<#", "LIM_MAX", OPK_BINARY_CALL},
    {"#>", "LIM_MIN", OPK_BINARY_CALL}, {"//", "%", OPK_RENAME},
    {"/", nullptr, OPK_COPY}, {"**", "MULHIGH", OPK_BINARY_CALL},
    {"^^", "SQRT", OPK_UNARY_CALL}, {"^", nullptr, OPK_COPY},
    {"->", "ROR", OPK_BINARY_CALL}, {"<<", "<<", OPK_RENAME},
    {">>", "SHR", OPK_BINARY_CALL}, {"<-", "ROL", OPK_BINARY_CALL},
    {"~>", "SAR", OPK_BINARY_CALL}, {"><", "REV", OPK_BINARY_CALL},
    {"||", "ABS", OPK_UNARY_CALL}, {"|<", "DEC", OPK_UNARY_CALL},
    {">|", "ENC", OPK_UNARY_CALL}, {"@@", nullptr, OPK_SPECIAL},
    {"--", nullptr, OPK_COPY}, {"++", nullptr, OPK_COPY},
    {"~~", "SEXW", OPK_UNARY_CALL}, {"<", nullptr, OPK_COPY},
    {">", nullptr, OPK_COPY}, {"-", nullptr, OPK_COPY},
    {"+", nullptr, OPK_COPY}, {"*", nullptr, OPK_COPY},
    {"|", nullptr, OPK_COPY}, {"&", nullptr, OPK_COPY},
    {"!", "~", OPK_RENAME}, {"@", nullptr, OPK_SPECIAL},
    {"~", "SEXB", OPK_UNARY_CALL}, {"quit", "break", OPK_RENAME},
    {"next", "continue", OPK_RENAME}, {"\\", nullptr, OPK_SPECIAL},
    {"[", nullptr, OPK_SPECIAL}, {"]", nullptr, OPK_SPECIAL},
    {"(", nullptr, OPK_SPECIAL}, {")", nullptr, OPK_SPECIAL},
};

// The assignment forms added to the table.
const ExpectedRow kAddedRows[] = {
    {"*=", nullptr, OPK_COPY},           {"**=", "MULHIGH", OPK_ASSIGN_CALL},
    {"->=", "ROR", OPK_ASSIGN_CALL},     {"<-=", "ROL", OPK_ASSIGN_CALL},
    {"><=", "REV", OPK_ASSIGN_CALL},     {"=<=", "<=", OPK_ASSIGN_COMPARE},
    {"=>=", ">=", OPK_ASSIGN_COMPARE},
};

bool IsAdded(const char* text) {
    for (const auto& r : kAddedRows)
        if (std::strcmp(r.text, text) == 0) return true;
    return false;
}

bool SameRow(const OperatorEntry& e, const ExpectedRow& r) {
    return SameText(e.text, r.text) && SameText(e.replacement, r.replacement) && e.kind == r.kind;
}

TEST(OpsList, BaseRowsKeepTheirOrderReplacementAndKind) {
    int base = 0;
    for (int i = 0; OpsList[i].text; ++i) {
        if (IsAdded(OpsList[i].text)) continue;
        ASSERT_LT(base, 64) << "extra row " << OpsList[i].text;
        EXPECT_TRUE(SameRow(OpsList[i], kBaseRows[base])) << "row " << i << " " << OpsList[i].text
                                                           << ", expected " << kBaseRows[base].text;
        ++base;
    }
    EXPECT_EQ(base, 64);
    EXPECT_EQ(RowCount(), 64 + 7);
}

TEST(OpsList, AddedRowsHaveTheirReplacementAndKind) {
    for (const auto& r : kAddedRows) {
        int i = SearchOpsList(r.text, OpsList);
        ASSERT_GE(i, 0) << r.text;
        EXPECT_TRUE(SameRow(OpsList[i], r)) << r.text;
    }
}

TEST(OpsList, NoRowIsHiddenByAnEarlierOne) {
    // A lookup takes the first row whose text begins the input, so a row is
    // reachable only when no earlier row's text is a prefix of it.
    for (int j = 0; OpsList[j].text; ++j) {
        for (int i = 0; i < j; ++i) {
            size_t n = std::strlen(OpsList[i].text);
            EXPECT_NE(std::strncmp(OpsList[j].text, OpsList[i].text, n), 0)
                << "\"" << OpsList[i].text << "\" hides \"" << OpsList[j].text << "\"";
        }
        EXPECT_EQ(SearchOpsList(OpsList[j].text, OpsList), j) << OpsList[j].text;
    }
}

TEST(SizeNames, SearchListIsAPrefixMatchAndCaseSensitive) {
    const struct {
        const char* input;
        int index;
    } cases[] = {
        {"byte", 0}, {"word", 1}, {"long", 2}, {"bytes", 0}, {"longest", 2},
        {"BYTE", -1}, {"Long", -1}, {"wor", -1}, {"", -1}, {"x", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(SearchList(c.input, typelist), c.index) << c.input;
}

}  // namespace
