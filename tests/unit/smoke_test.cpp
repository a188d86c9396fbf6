/*
 * Translates an empty source and expects the spin.h include in the second output text.
 */
#include <gtest/gtest.h>

#include "spinxlat.h"

TEST(Smoke, TranslatesEmptySource) {
    std::string h, c;
    TranslateSource("", "demo", h, c);
    EXPECT_NE(c.find("#include \"spin.h\""), std::string::npos);
}
