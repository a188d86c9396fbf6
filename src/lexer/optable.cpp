// Operator table and size names. The tokenizer uses the operator table to decide
// which run of characters is one operator token, the method pass to decide how
// each operator is written in C++. Order matters: a lookup takes the first row
// whose text begins the input, so every operator stands ahead of the shorter
// operators that begin it.
#include <cstring>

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
    {"@@", nullptr, OPK_COPY},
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
const char UnaryOps[] = "+-~!&*";

// ASCII only, whatever the locale: bytes above 0x7F never continue a name here.
static bool IsAsciiLetter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
static bool IsIdentChar(int c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

int SearchOpsList(const char* text, const OperatorEntry* list) {
    for (int i = 0; list[i].text; ++i) {
        size_t n = std::strlen(list[i].text);
        if (std::strncmp(text, list[i].text, n) != 0) continue;
        // A word operator must not run into an identifier ("orange", "next_x");
        // the search ends at the first matching row either way.
        if (IsAsciiLetter(static_cast<unsigned char>(list[i].text[0])) &&
            IsIdentChar(static_cast<unsigned char>(text[n])))
            return -1;
        return i;
    }
    return -1;
}

int SearchList(const char* text, const char* const* list) {
    for (int i = 0; list[i]; ++i)
        if (std::strncmp(text, list[i], std::strlen(list[i])) == 0) return i;
    return -1;
}
