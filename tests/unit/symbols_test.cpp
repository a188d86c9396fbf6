// Symbol table and string pool: registration, case-insensitive first-match
// lookup, freeing and reusing local slots, out-of-range indexes, and pool texts
// that never move however much is stored.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "spinxlat.h"

namespace {

// The lookup as a plain scan: the first live slot whose name equals the text
// ignoring case. The indexed FindSymbol must always agree with it.
int LinearFind(const SymbolTable& st, const char* name) {
    for (int i = 0; i < st.numsym(); ++i) {
        const SymbolEntry& e = st.symbol[static_cast<size_t>(i)];
        if (e.type != SYM_FREE && StrCompNoCase(e.name, name) == 0) return i;
    }
    return -1;
}

TEST(SymbolTable, EmptyTableFindsNothing) {
    SymbolTable st;
    EXPECT_EQ(FindSymbol(st, "x"), -1);
    EXPECT_EQ(FindSymbol(st, ""), -1);
    EXPECT_EQ(st.numsym(), 0);
}

TEST(SymbolTable, LookupIgnoresCaseButNotLength) {
    SymbolTable st;
    AddSymbol(st, "first", 0, SYM_VAR);
    int i = AddSymbol(st, "MyVar", 0, SYM_VAR);
    EXPECT_EQ(FindSymbol(st, "MyVar"), i);
    EXPECT_EQ(FindSymbol(st, "MYVAR"), i);
    EXPECT_EQ(FindSymbol(st, "myvar"), i);
    EXPECT_EQ(FindSymbol(st, "MyVa"), -1);
    EXPECT_EQ(FindSymbol(st, "MyVarX"), -1);
    // Only ASCII letters fold.
    AddSymbol(st, "\xE4x", 0, SYM_VAR);
    EXPECT_EQ(FindSymbol(st, "\xC4x"), -1);
    EXPECT_EQ(FindSymbol(st, "\xE4X"), 2);
}

TEST(SymbolTable, RegistrationFillsTheSlot) {
    SymbolTable st;
    const char* name = "Count";
    int i = AddSymbol(st, name, 7, SYM_CONST);
    const SymbolEntry& e = st.symbol[static_cast<size_t>(i)];
    EXPECT_STREQ(e.name, "Count");
    EXPECT_NE(e.name, name);  // a pool copy, not the caller's text
    EXPECT_EQ(e.value, 7);
    EXPECT_EQ(e.type, SYM_CONST);
    EXPECT_EQ(e.size, 0);
    EXPECT_EQ(e.array, 0);
    int o = AddObjectSymbol(st, "uart", CopyString(st, "serial"));
    EXPECT_EQ(GetSymbolType(st, o), SYM_OBJECT);
    EXPECT_STREQ(st.symbol[static_cast<size_t>(o)].file, "serial");
}

TEST(SymbolTable, FirstRegistrationWins) {
    SymbolTable st;
    int a = AddSymbol(st, "dup", 0, SYM_VAR);
    int b = AddSymbol(st, "DUP", 0, SYM_VAR);
    EXPECT_NE(a, b);
    EXPECT_EQ(st.numsym(), 2);
    EXPECT_EQ(FindSymbol(st, "dup"), a);
    // Across kinds: a constant registered before a local of the same name hides it.
    int c = AddSymbol(st, "Limit", 0, SYM_CONST);
    AddSymbol(st, "limit", 0, SYM_LOCAL);
    EXPECT_EQ(FindSymbol(st, "LIMIT"), c);
    EXPECT_EQ(GetSymbolType(st, FindSymbol(st, "limit")), SYM_CONST);
    // The spelling kept is the registering one.
    EXPECT_STREQ(st.symbol[static_cast<size_t>(FindSymbol(st, "limit"))].name, "Limit");
}

TEST(SymbolTable, FreedLocalsAreSkippedAndTheirSlotsReused) {
    SymbolTable st;
    AddSymbol(st, "obj", 0, SYM_OBJECT);
    AddSymbol(st, "x", 0, SYM_VAR);
    int r = AddSymbol(st, "result", 0, SYM_LOCAL);
    int i = AddSymbol(st, "i", 0, SYM_LOCAL);
    int j = AddSymbol(st, "j", 0, SYM_LOCAL);
    ASSERT_EQ(st.numsym(), 5);

    RemoveLocalSymbols(st);
    EXPECT_EQ(st.numsym(), 5);
    EXPECT_EQ(FindSymbol(st, "i"), -1);
    EXPECT_EQ(FindSymbol(st, "result"), -1);
    EXPECT_STREQ(st.symbol[static_cast<size_t>(i)].name, "i");  // the old name stays in place
    EXPECT_EQ(GetSymbolType(st, i), SYM_FREE);
    EXPECT_EQ(FindSymbol(st, "x"), 1);  // declarations stay

    // Freed slots are taken lowest first, then the table grows again.
    EXPECT_EQ(AddSymbol(st, "k", 0, SYM_LOCAL), r);
    EXPECT_EQ(AddSymbol(st, "i", 0, SYM_LOCAL), i);
    EXPECT_EQ(AddSymbol(st, "m", 0, SYM_LOCAL), j);
    EXPECT_EQ(AddSymbol(st, "n", 0, SYM_LOCAL), 5);
    EXPECT_EQ(st.numsym(), 6);
    EXPECT_EQ(FindSymbol(st, "k"), r);
    EXPECT_EQ(FindSymbol(st, "i"), i);
    EXPECT_EQ(FindSymbol(st, "result"), -1);
    EXPECT_EQ(FindSymbol(st, "j"), -1);
}

TEST(SymbolTable, AReusedSlotStartsClean) {
    SymbolTable st;
    int a = AddSymbol(st, "tmp", 3, SYM_LOCAL);
    SetSymbolSize(st, a, 2);
    SetSymbolArray(st, a, 9);
    RemoveLocalSymbols(st);
    int b = AddSymbol(st, "other", 0, SYM_LOCAL);
    ASSERT_EQ(b, a);
    EXPECT_EQ(st.symbol[static_cast<size_t>(b)].size, 0);
    EXPECT_EQ(GetSymbolArray(st, b), 0);
    EXPECT_STREQ(st.symbol[static_cast<size_t>(b)].name, "other");
    EXPECT_EQ(FindSymbol(st, "tmp"), -1);
}

TEST(SymbolTable, OnlyLocalsAreFreed) {
    SymbolTable st;
    for (int kind : {SYM_METHOD, SYM_CONST, SYM_VAR, SYM_DAT, SYM_OBJECT})
        AddSymbol(st, ("n" + std::to_string(kind)).c_str(), 0, kind);
    RemoveLocalSymbols(st);
    for (int kind : {SYM_METHOD, SYM_CONST, SYM_VAR, SYM_DAT, SYM_OBJECT})
        EXPECT_GE(FindSymbol(st, ("N" + std::to_string(kind)).c_str()), 0) << kind;
    RemoveLocalSymbols(st);  // twice in a row, and with no locals: no change
    EXPECT_EQ(st.numsym(), 5);
}

TEST(SymbolTable, IndexesOutsideTheTableReadZeroAndChangeNothing) {
    SymbolTable st;
    int d = AddSymbol(st, "tbl", 0, SYM_DAT);
    SetSymbolSize(st, d, 1);
    SetSymbolArray(st, d, 3);
    IncrSymbolArray(st, d);
    EXPECT_EQ(GetSymbolArray(st, d), 4);
    EXPECT_EQ(st.symbol[0].size, 1);
    for (int bad : {-1, 1, 1000}) {
        EXPECT_EQ(GetSymbolType(st, bad), SYM_FREE);
        EXPECT_EQ(GetSymbolArray(st, bad), 0);
        SetSymbolSize(st, bad, 2);
        SetSymbolArray(st, bad, 7);
        IncrSymbolArray(st, bad);
    }
    EXPECT_EQ(st.numsym(), 1);
    EXPECT_EQ(st.symbol[0].size, 1);
    EXPECT_EQ(st.symbol[0].array, 4);
    // A failed lookup's -1 goes straight into the getters.
    EXPECT_EQ(GetSymbolType(st, FindSymbol(st, "missing")), SYM_FREE);
}

TEST(StringPool, CopiesAndBuiltTexts) {
    SymbolTable st;
    const char* empty = CopyString(st, "");
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    std::string source = "serial";
    const char* copy = CopyString(st, source);
    source = "changed";
    EXPECT_STREQ(copy, "serial");
    // A text built piece by piece, then closed; the next one starts empty.
    PoolAppend(st, "0x");
    PoolAppend(st, "1F");
    const char* built = PoolClose(st);
    EXPECT_STREQ(built, "0x1F");
    PoolAppend(st, "'a'");
    EXPECT_STREQ(PoolClose(st), "'a'");
    EXPECT_STREQ(PoolClose(st), "");
    EXPECT_STREQ(built, "0x1F");
}

TEST(StringPool, TextsNeverMovePastAnyOldLimit) {
    // 100,000 texts, far beyond the old 8,000-byte pool: every reference taken
    // stays valid and unchanged to the end. Long and short texts alternate.
    SymbolTable st;
    std::vector<const char*> refs;
    std::vector<std::string> want;
    for (int i = 0; i < 100000; ++i) {
        std::string t = "text" + std::to_string(i) + (i % 3 == 0 ? std::string(40, 'x') : std::string());
        refs.push_back(CopyString(st, t));
        want.push_back(t);
    }
    for (size_t i = 0; i < refs.size(); ++i) ASSERT_STREQ(refs[i], want[i].c_str()) << i;
}

TEST(SymbolTable, GrowsPastAnyOldLimitWithNamesInPlace) {
    // 100,000 symbols, far beyond the old 200 slots; names stay where they were
    // registered and every lookup finds its own slot.
    auto st = std::make_unique<SymbolTable>();
    std::vector<const char*> names;
    for (int i = 0; i < 100000; ++i) {
        std::string n = "Sym" + std::to_string(i);
        int slot = AddSymbol(*st, n.c_str(), i, i % 2 ? SYM_VAR : SYM_METHOD);
        ASSERT_EQ(slot, i);
        names.push_back(st->symbol[static_cast<size_t>(slot)].name);
    }
    for (int i = 0; i < 100000; i += 997) {
        std::string n = "SYM" + std::to_string(i);
        EXPECT_EQ(FindSymbol(*st, n.c_str()), i);
    }
    for (int i = 0; i < 100000; ++i) {
        ASSERT_EQ(names[static_cast<size_t>(i)], st->symbol[static_cast<size_t>(i)].name);
        ASSERT_EQ(std::string(names[static_cast<size_t>(i)]), "Sym" + std::to_string(i));
    }
}

TEST(SymbolTable, IndexedLookupAgreesWithALinearScan) {
    // A deterministic mix of registrations in every kind, with names that clash
    // in other letter cases, and many methods' worth of freed and reused locals.
    const char* names[] = {"a", "A", "b", "Cnt", "cnt", "CNT", "i", "I", "result", "x_1", "X_1", "tbl"};
    const int n = static_cast<int>(sizeof names / sizeof names[0]);
    const char* probes[] = {"a", "B", "cnt", "i", "RESULT", "x_1", "TBL", "zz", "resul", ""};
    SymbolTable st;
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int step = 0; step < 5000; ++step) {
        uint32_t r = next();
        if (r % 10 == 0) {
            RemoveLocalSymbols(st);
        } else {
            int kind = r % 4 == 0 ? static_cast<int>(1 + next() % 6) : SYM_LOCAL;
            AddSymbol(st, names[next() % n], step, kind);
        }
        for (const char* p : probes) ASSERT_EQ(FindSymbol(st, p), LinearFind(st, p)) << "step " << step << " " << p;
    }
}

}  // namespace
