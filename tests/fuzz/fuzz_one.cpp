// One fuzz input: a whole in-memory translation of arbitrary bytes, as 8-bit text
// and as UTF-16LE, with a repeat that must give the same output; then one walk of
// the shared line loop that hands every token to the lexical helpers and the
// symbol table the way the passes do, so those get fuzzed on their own too.
#include "fuzz_one.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "spinxlat.h"

static void TranslateTwice(std::string_view bytes) {
    std::string h1, c1, h2, c2;
    TranslateSource(bytes, "fuzz", h1, c1);
    TranslateSource(bytes, "fuzz", h2, c2);
    if (h1 != h2 || c1 != c2) {
        std::fputs("two translations of the same input differ\n", stderr);
        std::abort();
    }
}

// Every token through literal conversion, name spelling and the symbol table;
// each method header frees the locals, as in the method pass.
static void WalkLines(std::string_view bytes) {
    Translation t;
    t.src.bytes.assign(bytes);
    t.src.unicode = CheckForUnicode(t.src);
    LineReader lr(t.src);
    Out out;
    OutList list;
    while (NextCodeLine(lr)) {
        if (lr.mode == MODE_PUB && lr.tokens.count() && StrCompNoCase(lr.tokens[0], "pub") == 0)
            RemoveLocalSymbols(t.syms);
        list.clear();
        for (int i = 0; i < lr.tokens.count(); ++i) {
            const char* tok = lr.tokens[i];
            list.push_back(tok);
            if (IsConstant(t.syms, tok)) {
                StringConstant(t.syms, tok);
                PrintConstant(t.syms, tok, out);
            } else if (FindSymbol(t.syms, tok) < 0) {
                int slot = AddSymbol(t.syms, tok, i, i % 2 ? SYM_LOCAL : SYM_VAR);
                SetSymbolArray(t.syms, slot, i);
                IncrSymbolArray(t.syms, slot);
            }
            CppName(tok);
            BuiltinSpelling(tok);
        }
        PrintTokens(list, lr.indent % 64, out);
        PrintTokensToString(list);
        BraceCommentText(lr.line.c_str());
        out.text.clear();
    }
}

void FuzzOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TranslateTwice(bytes);
    std::string wide("\xFF\xFE", 2);
    wide.append(bytes);
    std::string h, c;
    TranslateSource(wide, "fuzz", h, c);
    WalkLines(bytes);
}
