// Lines of megabytes: the tokenizer splits them in time proportional to their
// length. A word's ".byte"/".word" cut was once looked for up to the end of the
// line for every word, so a 1 MB DAT line took minutes; a 4 MB line as here
// would take hours that way and so cannot pass unnoticed.
#include <gtest/gtest.h>

#include <string>

#include "spinxlat.h"

TEST(LongLine, FourMegabytesOfWordsSplitInOnePass) {
    std::string line = "t byte 1";
    while (line.size() < (4u << 20)) line += ", 1";
    line += ", buf.byte[2], a.b.word";
    TokenList tl;
    int n = tokenize(tl, line.c_str());
    size_t items = (line.size() - 8) / 3;  // every ", 1" is two tokens
    ASSERT_GT(n, static_cast<int>(items));
    EXPECT_STREQ(tl[0], "t");
    EXPECT_STREQ(tl[2], "1");
    EXPECT_STREQ(tl[3], ",");
    // The cut still happens at the far end of the line, and only at ".byte".
    EXPECT_STREQ(tl[n - 7], "buf");
    EXPECT_STREQ(tl[n - 6], ".byte");
    EXPECT_STREQ(tl[n - 5], "[");
    EXPECT_STREQ(tl[n - 4], "2");
    EXPECT_STREQ(tl[n - 3], "]");
    EXPECT_STREQ(tl[n - 1], "a.b.word");
}
