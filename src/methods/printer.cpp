// Token printer and comment buffer. PrintTokens writes an output token list as
// one indented C++ line; the spacing follows from the token texts alone. The
// comment buffer carries source comments to the statement or header they precede.
#include <cctype>
#include <cstring>

#include "spinxlat.h"

static bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Spacing: a token is glued to the one before it after "0x", "//", or a token
// beginning with "[", "&" or "("; ";" "," and brackets are never preceded by a
// blank; "(" is glued to a token that begins with a letter or digit. A lambda's
// "[&]" is spaced as a word, and "}" always has a blank before it.
static void RenderTokens(const OutList& list, std::string& text) {
    bool glue = true;
    char prev = 0;
    for (const char* tok : list) {
        char c = tok[0];
        bool lambda = std::strncmp(tok, "[&]", 3) == 0;  // spaced as a word: "return [&] { ... }()"
        if ((lambda && !glue) || c == '}') {
            text += ' ';
        } else if (c == '(' && !glue && !IsAlnum(prev)) {
            text += ' ';
        } else if (!glue && !(c && std::strchr(";,()[]", c))) {
            text += ' ';
        }
        text += tok;
        glue = std::strcmp(tok, "0x") == 0 || std::strcmp(tok, "//") == 0 || (c == '[' && !lambda) || c == '&' ||
               c == '(';
        prev = c;
    }
}

void PrintTokens(const OutList& list, int indent, Out& out) {
    PrintBlanks(indent, out);
    RenderTokens(list, out.text);
    out.text += '\n';
}

std::string PrintTokensToString(const OutList& list) {
    std::string text;
    RenderTokens(list, text);
    return text;
}

void AddComment(CommentBuffer& cb, std::string_view text) {
    // An entry is never empty: an empty comment is stored as one blank.
    std::string entry = std::move(cb.head);
    cb.head.clear();
    entry.append(text.empty() ? std::string_view(" ") : text);
    cb.entries.push_back(std::move(entry));
}

void PrintComments(CommentBuffer& cb, Out& out) {
    for (const std::string& e : cb.entries) {
        out.text += e;
        out.text += '\n';
    }
    cb.entries.clear();
}
