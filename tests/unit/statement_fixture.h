// A translation set up inside a method body (level 1 at column 2) for tests
// that translate single statements.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "methods/statement.h"
#include "spinxlat.h"

struct StatementFixture : ::testing::Test {
    Translation t;
    Out out;

    StatementFixture() {
        t.method.level = 1;
        t.method.levind = {0, 2};
        t.method.levtype = {BLK_PLAIN, BLK_PLAIN};
        t.method.levstr = {"", ""};
        t.method.indent = 2;
    }

    int Declare(const char* name, int kind, int array = 0) {
        int slot = AddSymbol(t.syms, name, 0, kind);
        SetSymbolArray(t.syms, slot, array);
        return slot;
    }

    // The finished output list of one statement, its tokens joined by one blank.
    std::string Tokens(const char* line) {
        TokenList tl;
        tokenize(tl, line);
        Statement st(t, tl.tok, out);
        st.print = false;
        RunStatement(st);
        std::string text;
        for (const char* tok : st.list) {
            if (!text.empty()) text += ' ';
            text += tok;
        }
        return text;
    }

    // Everything one statement writes.
    std::string Text(const char* line) {
        TokenList tl;
        tokenize(tl, line);
        out.text.clear();
        TranslateStatement(t, tl, out);
        return out.text;
    }
};

struct StatementCase {
    const char* spin;
    const char* cpp;
};
