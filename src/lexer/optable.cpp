// Operator table and size names. The tokenizer uses the operator table to decide
// which run of characters is one operator token, the method pass to decide how
// each operator is written in C++. Order matters: a lookup takes the first row
// whose text begins the input, so every operator stands ahead of the shorter
// operators that begin it.
#include <cstring>
#include <utility>
#include <vector>

#include "spinxlat.h"

const OperatorEntry OpsList[] = {
    {"===", "==", OPK_ASSIGN_COMPARE},
    {"<>=", "!=", OPK_ASSIGN_COMPARE},
    {"<<=", nullptr, OPK_COPY},
    {">>=", "SHR", OPK_ASSIGN_CALL},
    {"~>=", ">>=", OPK_RENAME},
    {"<#=", "LIM_MAX", OPK_ASSIGN_CALL},
    {"#>=", "LIM_MIN", OPK_ASSIGN_CALL},
    {"|<=", "DEC", OPK_ASSIGN_CALL},
    {">|=", "ENC", OPK_ASSIGN_CALL},
    {"//=", "%=", OPK_RENAME},
    // Assignment forms Spin has beside the ones above; without these rows they
    // would split into two tokens ("x * = 2").
    {"**=", "MULHIGH", OPK_ASSIGN_CALL},
    {"->=", "ROR", OPK_ASSIGN_CALL},
    {"<-=", "ROL", OPK_ASSIGN_CALL},
    {"><=", "REV", OPK_ASSIGN_CALL},
    {"=<=", "<=", OPK_ASSIGN_COMPARE},
    {"=>=", ">=", OPK_ASSIGN_COMPARE},
    {":=", "=", OPK_RENAME},
    {"<=", "<=", OPK_RENAME},
    {">=", ">=", OPK_RENAME},
    {"/=", nullptr, OPK_COPY},
    {"-=", nullptr, OPK_COPY},
    {"+=", nullptr, OPK_COPY},
    {"|=", nullptr, OPK_COPY},
    {"&=", nullptr, OPK_COPY},
    {"^=", nullptr, OPK_COPY},
    {"*=", nullptr, OPK_COPY},
    {"!=", "~=", OPK_RENAME},
    {"or", "||", OPK_RENAME},
    {"and", "&&", OPK_RENAME},
    {"not", "!", OPK_RENAME},
    {"=>", ">=", OPK_RENAME},
    {"=<", "<=", OPK_RENAME},
    {"==", "==", OPK_RENAME},
    {"<>", "!=", OPK_RENAME},
    {"<#", "LIM_MAX", OPK_BINARY_CALL},
    {"#>", "LIM_MIN", OPK_BINARY_CALL},
    {"//", "%", OPK_RENAME},
    {"/", nullptr, OPK_COPY},
    {"**", "MULHIGH", OPK_BINARY_CALL},
    {"^^", "SQRT", OPK_UNARY_CALL},
    {"^", nullptr, OPK_COPY},
    {"->", "ROR", OPK_BINARY_CALL},
    {"<<", "<<", OPK_RENAME},
    {">>", "SHR", OPK_BINARY_CALL},
    {"<-", "ROL", OPK_BINARY_CALL},
    {"~>", "SAR", OPK_BINARY_CALL},
    {"><", "REV", OPK_BINARY_CALL},
    {"||", "ABS", OPK_UNARY_CALL},
    {"|<", "DEC", OPK_UNARY_CALL},
    {">|", "ENC", OPK_UNARY_CALL},
    {"@@", nullptr, OPK_SPECIAL},  // the object's base plus an offset: the operand rules write it
    {"--", nullptr, OPK_COPY},
    {"++", nullptr, OPK_COPY},
    {"~~", "SEXW", OPK_UNARY_CALL},  // sign-extend from bit 15
    {"<", nullptr, OPK_COPY},
    {">", nullptr, OPK_COPY},
    {"-", nullptr, OPK_COPY},
    {"+", nullptr, OPK_COPY},
    {"*", nullptr, OPK_COPY},
    {"|", nullptr, OPK_COPY},
    {"&", nullptr, OPK_COPY},
    {"!", "~", OPK_RENAME},
    {"@", nullptr, OPK_SPECIAL},
    {"~", "SEXB", OPK_UNARY_CALL},  // sign-extend from bit 7
    {"quit", "break", OPK_RENAME},
    {"next", "continue", OPK_RENAME},
    {"\\", nullptr, OPK_SPECIAL},
    {"[", nullptr, OPK_SPECIAL},
    {"]", nullptr, OPK_SPECIAL},
    {"(", nullptr, OPK_SPECIAL},
    {")", nullptr, OPK_SPECIAL},
    {nullptr, nullptr, 0},
};

const char* const typelist[] = {"byte", "word", "long", nullptr};
const char* const types[] = {"byte", "word", "long"};
const char* const hubTypes[] = {"hub_byte", "hub_word", "hub_long"};
const char UnaryOps[] = "+-~!&*";

// ASCII only, whatever the locale: bytes above 0x7F never continue a name here.
static bool IsAsciiLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
static bool IsIdentChar(int c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

static char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Whether `row` begins `text`: 1 yes, 0 no, -1 when a word operator would run
// into an identifier ("orange", "next_x"), which ends the search. Word operators
// match in any letter case ("AND", "Quit"), as Spin reads them.
static int RowMatches(const char* text, const char* row, size_t n) {
    bool word = IsAsciiLetter(static_cast<unsigned char>(row[0]));
    for (size_t k = 0; k < n; ++k)
        if ((word ? LowerAscii(text[k]) : text[k]) != row[k]) return 0;
    if (word && IsIdentChar(static_cast<unsigned char>(text[n]))) return -1;
    return 1;
}

// The rows of OpsList by first character, in table order, with their lengths. A
// text can match only rows that begin with its own first character, so a lookup
// tries those few rows in their order and finds what the walk over the whole
// table finds; the tokenizer looks up every token of every line of every pass.
struct OpsIndex {
    std::vector<std::pair<int, size_t>> rows[256];
};

static const OpsIndex& OpsListIndex() {
    static const OpsIndex index = [] {
        OpsIndex ix;
        for (int i = 0; OpsList[i].text; ++i) {
            unsigned char c = static_cast<unsigned char>(OpsList[i].text[0]);
            ix.rows[c].emplace_back(i, std::strlen(OpsList[i].text));
            if (c >= 'a' && c <= 'z') ix.rows[c - 'a' + 'A'].emplace_back(i, std::strlen(OpsList[i].text));
        }
        return ix;
    }();
    return index;
}

int SearchOpsList(const char* text, const OperatorEntry* list) {
    if (list == OpsList) {
        for (const auto& [i, n] : OpsListIndex().rows[static_cast<unsigned char>(text[0])]) {
            int m = RowMatches(text, OpsList[i].text, n);
            if (m) return m > 0 ? i : -1;
        }
        return -1;
    }
    for (int i = 0; list[i].text; ++i) {
        int m = RowMatches(text, list[i].text, std::strlen(list[i].text));
        if (m) return m > 0 ? i : -1;
    }
    return -1;
}

int SearchList(const char* text, const char* const* list) {
    for (int i = 0; list[i]; ++i)
        if (std::strncmp(text, list[i], std::strlen(list[i])) == 0) return i;
    return -1;
}
