/*
 * Checks which names clash with C++ or the runtime and how a clash is resolved. CppName is tested
 * for the spelling it returns, IsReservedName for its yes-or-no answer, including numbered
 * families where the ending decides.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "spinxlat.h"

TEST(CppName, ReservedNamesGetATrailingUnderscore) {
    const char* reserved[] = {"char", "int", "new", "delete", "class", "default", "this", "union",
                              "register", "signed", "and", "xor_eq", "BYTE", "SHR", "LIM_MAX",
                              "repeat_from", "envbuf", "alignas", "wchar_t", "ABS", "WORD", "SQRT"};
    // The expected spelling is built from the input, so a new reserved word needs just one entry
    // here.
    for (const char* name : reserved) EXPECT_EQ(CppName(name), std::string(name) + "_") << name;
}

TEST(CppName, OtherNamesAndOtherCasesStayAsWritten) {
    // C++ is case-sensitive: only the exact spelling collides.
    const char* plain[] = {"Char", "INT", "motor", "byte_count", "shr", "Byte", "x", "_new", "newx"};
    for (const char* name : plain) EXPECT_EQ(CppName(name), name) << name;
}

TEST(CppName, CLibraryGlobalsAndRuntimeNamesAreReserved) {
    const char* names[] = {"time", "clock", "abs", "exit", "index", "stdout", "errno",
                           "spin_range", "SPIN_TRAP", "RAND_FWD", "spin_rt", "hub_long", "hub_byte",
                           "SPIN_SEQ", "SPIN_ADD", "SPIN_BITXOR", "spin_arg0", "spin_arg12", "spin_value"};
    for (const char* name : names) EXPECT_TRUE(IsReservedName(name)) << name;
    // Near misses stay free: a longer word, another case, and a numbered prefix with no number
    // after it.
    EXPECT_FALSE(IsReservedName("timer"));
    EXPECT_FALSE(IsReservedName("Time"));
    EXPECT_FALSE(IsReservedName("spin_arg"));
}

TEST(CppName, GeneratedCaseAbortAndQuitNamesAreReserved) {
    for (const char* name : {"spin_case", "spin_case_in", "spin_abort", "spin_quit_1", "spin_quit_204"})
        EXPECT_TRUE(IsReservedName(name)) << name;
    // The number has to be present and run to the end of the name: spin_quit_204 is reserved,
    // spin_quit_1a and spin_quit_ are not.
    for (const char* name : {"spin_quit_", "spin_quit_x", "spin_quit_1a", "spin_quit", "Spin_quit_1"})
        EXPECT_FALSE(IsReservedName(name)) << name;
}
