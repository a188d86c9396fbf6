// Tokenizer and text scanning: splits one source line into strings, comments,
// commas, operators and words. Every pass calls it once per line and then works
// on the token list only.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "spinxlat.h"

// A "'" ends a word too: "50'Hz" is the value 50 and the comment "'Hz". "&"
// and "^" are operator characters ("char&$FF", "value&=!$02", "mode^=1"); so is "#", except
// between two names (see WordEnd).
static const char kDelimiters[] = " \t,|$()<>[]:=+-/*@~\\%'&#^";

// kDelimiters as a table, the line's end included: the word scan tests every
// character of every word of every line of every pass.
static bool EndsWord(char c) {
    static const std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        for (const char* p = kDelimiters; *p; ++p) t[static_cast<unsigned char>(*p)] = true;
        t[0] = true;
        return t;
    }();
    return table[static_cast<unsigned char>(c)];
}

static bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

static bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The end of a word's characters from `from` on: the next delimiter or the end.
// A "#" that a name follows joins the word: "ser#BAUD" is a used object's
// constant, while "m#>1" is m and the operator "#>".
static const char* WordEnd(const char* from) {
    for (;;) {
        while (!EndsWord(*from)) ++from;
        if (*from != '#' || !IsNameStart(from[1])) return from;
        ++from;
    }
}

const char* SkipChars(const char* text, const char* set) {
    while (*text && std::strchr(set, *text)) ++text;
    return text;
}

const char* FindChar(const char* text, int c) {
    while (*text && *text != c) ++text;
    return text;
}

const char* FindChars(const char* text, const char* set) {
    while (*text && !std::strchr(set, *text)) ++text;
    return text;
}

int GetIndent(const char* line) {
    int column = 0;
    for (; *line == ' ' || *line == '\t'; ++line) column = *line == ' ' ? column + 1 : (column + 8) / 8 * 8;
    return column;
}

static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A character an operand can end with.
static bool EndsOperand(char c) { return IsNameChar(c) || c == ')' || c == ']' || c == '"'; }

// A decimal float whose exponent has a sign ("1.0e-3", "1e+6", "2.5E-10"): the
// word [p, end) is digits, "_" and "." ending in "e" or "E", and a sign and a
// digit follow it, so the sign belongs to the literal and not to an operator.
static bool SignedExponentFollows(const char* p, const char* end) {
    if (!IsDigit(*p) || (end[-1] != 'e' && end[-1] != 'E')) return false;
    for (const char* q = p; q < end - 1; ++q)
        if (!IsDigit(*q) && *q != '_' && *q != '.') return false;
    return (*end == '-' || *end == '+') && IsDigit(end[1]);
}

// ".byte", ".word" or ".long" in any letter case, as a whole word: the view of
// the variable in front of it ("x.BYTE[1]"); "ser.bytes" is a method.
static bool IsViewSuffix(const char* dot) {
    for (const char* view : {".byte", ".word", ".long"}) {
        size_t k = 0;
        while (k < 5 && std::tolower(static_cast<unsigned char>(dot[k])) == view[k]) ++k;
        if (k == 5 && !IsNameChar(dot[5])) return true;
    }
    return false;
}

// The binary operators whose assignment form may be written with blanks before
// its "=" ("t / = 2", "mode^ = 1"): the reference compiler joins them so.
static bool JoinsAssignment(const char* op) {
    static const char* const kBinary[] = {"+",  "-",  "*",  "/",  "//", "**", "^",  "|",  "&",  "<<", ">>", "~>",
                                          "->", "<-", "><", "#>", "<#", "<",  ">",  "==", "<>", "=<", "=>"};
    for (const char* b : kBinary)
        if (std::strcmp(op, b) == 0) return true;
    return false;
}

// The end of an operator token: after a binary operator, blanks and an "=" that
// begins no operator of its own belong to it.
static const char* OperatorEnd(const char* p, const char* op) {
    const char* end = p + std::strlen(op);
    if (!JoinsAssignment(op)) return end;
    const char* q = SkipChars(end, " \t");
    return q > end && *q == '=' && SearchOpsList(q, OpsList) < 0 ? q + 1 : end;
}

// Where the token that starts at p, in the line that starts at `line`, ends.
static const char* TokenEnd(const char* line, const char* p) {
    if (*p == '"') {
        const char* q = FindChar(p + 1, '"');
        return *q ? q + 1 : q;
    }
    if (*p == '\'') return p + std::strlen(p);
    if (*p == ',') return p + 1;
    if (p[0] == '#' && p[1] == '"') return p + 1;  // an assembly immediate of a character: #"$"
    int op = SearchOpsList(p, OpsList);
    if (op >= 0) return OperatorEnd(p, OpsList[op].text);
    // A colon starts a word only as a local label's (":loop"); written against
    // anything else it stands alone, so that the string of pst:"Serial Term" is
    // read as a string, blanks and all, and "lookdown(i :3, 4)" gives 3. Nor
    // does one written right after an operand ("lookup(i:pll1x, 0)").
    if (p[0] == ':' && (!IsNameStart(p[1]) || (p > line && EndsOperand(p[-1])))) return p + 1;
    // "=" that no operator begins with is a CON definition's: "rate=5" is
    // rate, "=", 5.
    if (p[0] == '=') return p + 1;
    // A range's ".." after a string stands alone: "#".."~" is two strings.
    if (p[0] == '.' && p[1] == '.') return p + 2;
    // A word: its first character is taken whatever it is. A quaternary literal's
    // second "%" belongs to it too.
    const char* from = (p[0] == '%' && p[1] == '%') ? p + 2 : p + 1;
    const char* end = WordEnd(from);
    if (SignedExponentFollows(p, end)) end = WordEnd(end + 1);
    // Only a dot inside the word can cut it; looking no further than the word's
    // end keeps the split of a long line in time proportional to its length.
    const char* dot = std::find(p + 1, end, '.');
    if (dot < end && IsViewSuffix(dot)) end = dot;
    // A name whose "." a blank follows takes the name behind the blank, as the
    // reference compiler reads "gps. distance(x)": gps.distance(x).
    if (IsNameStart(p[0]) && end[-1] == '.' && (*end == ' ' || *end == '\t')) {
        const char* next = end;
        while (*next == ' ' || *next == '\t') ++next;
        if (IsNameStart(*next)) end = WordEnd(next);
    }
    return end;
}

int TokenColumn(const char* line, int index) {
    int column = 0;
    const char* p = line;
    for (int k = 0;; ++k) {
        for (; *p == ' ' || *p == '\t'; ++p) column = *p == ' ' ? column + 1 : (column + 8) / 8 * 8;
        if (!*p || k == index) return column;
        const char* end = TokenEnd(line, p);
        column += static_cast<int>(end - p);
        p = end;
    }
}

int tokenize(TokenList& list, const char* line) {
    list.tok.clear();
    size_t len = std::strlen(line);
    // Every token takes at least one character of the line, so this area never
    // grows while the line is split and the token pointers stay valid.
    list.area.assign(2 * len + 2, '\0');
    char* out = list.area.data();
    const char* p = line;
    for (;;) {
        while (*p == ' ' || *p == '\t') ++p;
        if (!*p) break;
        const char* end = TokenEnd(line, p);
        list.tok.push_back(out);
        // Only an operator joined across blanks ("/ =") holds any: they go.
        bool text = *p == '"' || *p == '\'';
        for (; p < end; ++p)
            if (text || (*p != ' ' && *p != '\t')) *out++ = *p;
        *out++ = '\0';
    }
    return list.count();
}

std::vector<TokenView> SplitAtCommas(const TokenView& tokens) {
    std::vector<TokenView> items;
    if (tokens.empty()) return items;
    items.emplace_back();
    int depth = 0;
    for (const char* tok : tokens) {
        if (depth == 0 && std::strcmp(tok, ",") == 0) {
            items.emplace_back();
            continue;
        }
        if (tok[0] == '(' || tok[0] == '[') ++depth;
        if ((tok[0] == ')' || tok[0] == ']') && depth > 0) --depth;
        items.back().push_back(tok);
    }
    return items;
}
