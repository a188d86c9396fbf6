// Section scanner, brace comments and the one line loop that every pass runs:
// read a line, let CheckComment take brace-comment lines, tokenize, skip empty
// and "'" comment lines, and follow the section mode from the first token.
#include <cctype>

#include "spinxlat.h"

static int Upper(int c) { return (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c; }

int StrCompNoCase(const char* text, const char* keyword) {
    int i = 0;
    for (; text[i]; ++i)
        if (Upper(static_cast<unsigned char>(text[i])) != Upper(static_cast<unsigned char>(keyword[i]))) return 1;
    return static_cast<unsigned char>(keyword[i]);
}

// Every section keyword has three letters: a token of any other length is none,
// which spares most lines of every pass the keyword comparisons.
static bool HasThreeChars(const char* token) { return token[0] && token[1] && token[2] && !token[3]; }

int UpdateMode(const char* token, int mode) {
    static const struct {
        const char* keyword;
        int mode;
    } kSections[] = {{"con", MODE_CON}, {"dat", MODE_DAT}, {"var", MODE_VAR},
                     {"obj", MODE_OBJ}, {"pub", MODE_PUB}, {"pri", MODE_PUB}};
    if (!HasThreeChars(token)) return mode;
    for (const auto& s : kSections)
        if (StrCompNoCase(token, s.keyword) == 0) return s.mode;
    return mode;
}

// Position of the "}" that matches the "{" at `open`, or null when the line
// ends first.
static const char* MatchingBrace(const char* open) {
    int depth = 0;
    for (const char* p = open; *p; ++p) {
        if (*p == '{') ++depth;
        if (*p == '}' && --depth == 0) return p;
    }
    return nullptr;
}

// The brace count from `open` to the end of the line: "{" adds one, "}" takes one.
static int BraceBalance(const char* open) {
    int depth = 0;
    for (const char* p = open; *p; ++p) {
        if (*p == '{') ++depth;
        if (*p == '}') --depth;
    }
    return depth;
}

int CheckComment(const char* line, int& state) {
    const char* p = SkipChars(line, " \t");
    if (state) {
        if (*p != '}') return 1;
        state = 0;
        return 3;
    }
    if (*p != '{') return 0;
    // "{ note }" and "{{ title }}" close on their own line: a comment line of
    // their own that leaves the state outside. A line whose count is still above
    // zero at its end ("{ a } { b") leaves a comment open, like any opening line.
    if (BraceBalance(p) <= 0) return 4;
    state = 1;
    return 2;
}

std::string BraceCommentText(const char* line) {
    const char* open = SkipChars(line, " \t");
    if (*open != '{') return std::string();
    const char* close = MatchingBrace(open);
    if (!close) return std::string();
    // "{{ x }}": the inner pair ends right before the outer one.
    if (open[1] == '{') {
        const char* inner = MatchingBrace(open + 1);
        if (inner && inner + 1 == close) return std::string(open + 2, inner);
    }
    return std::string(open + 1, close);
}

// A section keyword whose line carries more ("dat tbl long 1") stands for the
// keyword alone followed by the rest as a line of its own. When the token after
// the keyword is ":" or "=", the keyword is a name ("obj : "thing""); a comment
// after it stays on the keyword's line.
static bool SplitsAfterKeyword(const TokenList& tl) {
    if (tl.count() < 2) return false;
    const char* first = tl[0];
    if (!HasThreeChars(first)) return false;
    if (StrCompNoCase(first, "con") && StrCompNoCase(first, "dat") && StrCompNoCase(first, "var") &&
        StrCompNoCase(first, "obj"))
        return false;
    char c = tl[1][0];
    return c != ':' && c != '=' && c != '\'';
}

LineKind ReadLine(LineReader& lr) {
    if (lr.restStart > 0) {
        lr.tokens.tok = lr.rest;
        lr.restStart = 0;
        lr.comment = 0;
        return LINE_CODE;
    }
    if (!ReadString(lr.line, *lr.src, lr.src->unicode)) return LINE_END;
    // Measured for every line: a brace comment line carries its indentation too.
    lr.indent = GetIndent(lr.line.c_str());
    lr.comment = CheckComment(lr.line.c_str(), lr.commentState);
    if (lr.comment) return LINE_BRACE;
    if (tokenize(lr.tokens, lr.line.c_str()) == 0) return LINE_EMPTY;
    if (lr.tokens[0][0] == '\'') return LINE_QUOTE;
    if (SplitsAfterKeyword(lr.tokens)) {
        lr.rest.assign(lr.tokens.tok.begin() + 1, lr.tokens.tok.end());
        lr.tokens.tok.resize(1);
        lr.restStart = 1;
    }
    return LINE_CODE;
}

bool NextCodeLine(LineReader& lr) {
    for (;;) {
        LineKind kind = ReadLine(lr);
        if (kind == LINE_END) return false;
        if (kind != LINE_CODE) continue;
        lr.mode = UpdateMode(lr.tokens[0], lr.mode);
        return true;
    }
}
