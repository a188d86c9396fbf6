// Source line reader on 8-bit and UTF-16LE fixtures: line ends, the byte-order
// mark, box drawing, odd and zero code units, empty files, rewinding and long
// lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "spinxlat.h"

namespace {

using Lines = std::vector<std::string>;

// Every line one pass reads, then checks that the reader has rewound: the next
// call delivers the first line again (or the end again for an empty source).
Lines ReadAll(const std::string& bytes) {
    Source src;
    src.bytes = bytes;
    src.unicode = CheckForUnicode(src);
    Lines out;
    std::string line;
    while (ReadString(line, src, src.unicode)) {
        out.push_back(line);
        if (out.size() > 100000) break;  // a reader that never ends
    }
    EXPECT_EQ(src.pos, 0u);
    int again = ReadString(line, src, src.unicode);
    EXPECT_EQ(again != 0, !out.empty());
    if (again) {
        EXPECT_EQ(line, out.front());
    }
    return out;
}

// A UTF-16LE file: the mark FF FE, then each code unit low byte first.
std::string Utf16(const std::u16string& units, bool mark = true) {
    std::string bytes = mark ? std::string("\xFF\xFE", 2) : std::string();
    for (char16_t u : units) {
        bytes.push_back(static_cast<char>(u & 0xFF));
        bytes.push_back(static_cast<char>(u >> 8));
    }
    return bytes;
}

struct ReadCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

TEST(ReadString, EightBitLineEnds) {
    const ReadCase cases[] = {
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR only", "a\rb\r", {"a", "b"}},
        {"CR CR LF", "text\r\r\n", {"text"}},
        {"CR CR LF then more", "a\r\r\nb", {"a", "b"}},
        {"empty CR LF lines", "\r\n\r\nx\r\n", {"", "", "x"}},
        {"empty LF lines", "a\n\nb", {"a", "", "b"}},
        {"empty CR lines", "a\r\n\rb", {"a", "", "b"}},
        {"LF CR", "a\n\rb", {"a", "", "b"}},
        {"no final line end", "last", {"last"}},
        {"one line end", "\n", {""}},
        {"empty file", "", {}},
        {"mixed", "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.lines) << c.name;
}

TEST(ReadString, EightBitBytesPassUnchanged) {
    const ReadCase cases[] = {
        // Only FF FE selects UTF-16LE; other marks are text of the first line.
        {"UTF-8 mark", "\xEF\xBB\xBF" "con\n", {"\xEF\xBB\xBF" "con"}},
        {"big-endian mark", "\xFE\xFF" "ab", {"\xFE\xFF" "ab"}},
        {"one byte FF", "\xFF", {"\xFF"}},
        {"high bytes", "\xB3\xC4\xDA\n", {"\xB3\xC4\xDA"}},
        {"tabs kept", "\tx\t\n", {"\tx\t"}},
        // A NUL byte ends the line's text; the rest of the line is consumed.
        {"NUL", std::string("ab\0cd\nef", 8), {"ab", "ef"}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.lines) << c.name;
}

TEST(ReadString, Utf16LineEnds) {
    const ReadCase cases[] = {
        {"LF", Utf16(u"a\nb\n"), {"a", "b"}},
        {"CR LF", Utf16(u"a\r\nb\r\n"), {"a", "b"}},
        {"CR only", Utf16(u"a\rb\r"), {"a", "b"}},
        {"CR CR LF", Utf16(u"text\r\r\n"), {"text"}},
        {"empty CR LF lines", Utf16(u"\r\n\r\nx"), {"", "", "x"}},
        {"no final line end", Utf16(u"con\n  x = 1"), {"con", "  x = 1"}},
        {"mark only", Utf16(u""), {}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.lines) << c.name;
}

TEST(ReadString, Utf16CodeUnitMapping) {
    const ReadCase cases[] = {
        // The mark stores nothing wherever it stands.
        {"mark inside a line", Utf16(u"a\uFEFFb\n"), {"ab"}},
        {"mark starting a line", Utf16(u"a\n\uFEFFb\n"), {"a", "b"}},
        {"mark between CR and LF", Utf16(u"a\r\uFEFF\nb"), {"a", "b"}},
        {"mark alone on a line", Utf16(u"a\n\uFEFF\nb"), {"a", "", "b"}},
        // Box drawing: horizontal "-", vertical "|", everything else "+".
        {"box drawing", Utf16(u"\u250C\u2500\u2500\u2510\n\u2502x\u2502\n\u2514\u2500\u2518"),
         {"+--+", "|x|", "+-+"}},
        {"surrogate pair", Utf16(u"a\U0001F600b"), {"a++b"}},
        {"above 0xFF", Utf16(u"\u0100\u20AC"), {"++"}},
        // Code units up to 0xFF store their low byte.
        {"Latin-1", Utf16(u"\u00E9\u00FF\u0080"), {"\xE9\xFF\x80"}},
        // 0x0000 ends the line's text; the rest of the line is consumed.
        {"zero unit", Utf16(std::u16string(u"ab\0cd\nef", 8)), {"ab", "ef"}},
        {"zero unit alone", Utf16(std::u16string(u"\0", 1)), {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAll(c.bytes), c.lines) << c.name;
}

TEST(ReadString, Utf16FinalOddByteIsIgnored) {
    EXPECT_EQ(ReadAll(Utf16(u"a\n") + "x"), (Lines{"a"}));
    EXPECT_EQ(ReadAll(Utf16(u"ab") + "x"), (Lines{"ab"}));
    EXPECT_EQ(ReadAll(Utf16(u"") + "x"), (Lines{}));
}

TEST(ReadString, LinesOfAnyLengthComeWhole) {
    for (size_t n : {398u, 399u, 400u, 401u, 5000u}) {
        std::string body(n, 'x');
        body[0] = 'a';
        body[n - 1] = 'z';
        EXPECT_EQ(ReadAll(body + "\r\nnext\n"), (Lines{body, "next"})) << n;
        EXPECT_EQ(ReadAll(body + "\rnext"), (Lines{body, "next"})) << n;
        std::u16string units(body.begin(), body.end());
        EXPECT_EQ(ReadAll(Utf16(units + u"\r\nnext\n")), (Lines{body, "next"})) << n;
    }
}

TEST(ReadString, RewindsAfterTheEndForEveryPass) {
    const std::string sources[] = {"con\nx = 1\n", Utf16(u"con\r\nx = 1\r\n")};
    for (const std::string& bytes : sources) {
        Source src;
        src.bytes = bytes;
        src.unicode = CheckForUnicode(src);
        std::string line;
        for (int pass = 0; pass < 3; ++pass) {
            ASSERT_TRUE(ReadString(line, src, src.unicode));
            EXPECT_EQ(line, "con");  // the mark never reaches a line
            ASSERT_TRUE(ReadString(line, src, src.unicode));
            EXPECT_EQ(line, "x = 1");
            EXPECT_FALSE(ReadString(line, src, src.unicode));
        }
    }
}

TEST(CheckForUnicode, OnlyTheLittleEndianMarkAndAlwaysAtTheStart) {
    const struct {
        std::string bytes;
        int unicode;
    } cases[] = {
        {"\xFF\xFE", 1}, {"\xFF\xFE" "a", 1}, {"\xFE\xFF", 0}, {"\xFF", 0}, {"", 0}, {"ab", 0},
    };
    for (const auto& c : cases) {
        Source src;
        src.bytes = c.bytes;
        src.pos = c.bytes.size();
        EXPECT_EQ(CheckForUnicode(src), c.unicode);
        EXPECT_EQ(src.pos, 0u);
    }
}

// A run reads each file once: a read for its names keeps the table for the
// file's translation (-r), which takes it out; without -r nothing is kept.
TEST(OpenSource, TheRunsCacheReadsEachFileOnce) {
    namespace fs = std::filesystem;
    fs::path file = fs::temp_directory_path() /
                    ("spinxlat_cache_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".spin");
    for (bool keep : {true, false}) {
        std::ofstream(file) << "PUB start\n";
        SourceCache cache;
        cache.keep = keep;
        std::string key = SourceKey(file.string());
        Source forNames, translated;
        ASSERT_TRUE(OpenSource(&cache, key, file.string(), true, forNames));
        const LineTable& table = SourceLines(forNames);
        EXPECT_EQ(cache.tables.size(), keep ? 1u : 0u);
        fs::remove(file);
        EXPECT_EQ(OpenSource(&cache, key, file.string(), false, translated), keep);  // no second read
        if (keep) {
            EXPECT_EQ(&SourceLines(translated), &table);
        }
        EXPECT_TRUE(cache.tables.empty());
        Source again;
        EXPECT_FALSE(OpenSource(&cache, key, file.string(), false, again));
    }
}

TEST(RemoveCRLF, StripsLineEndsFromTheEndOnly) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a\r\n\r", "a"}, {"\r\n", ""}, {"a\rb", "a\rb"}, {"", ""}, {"a \n", "a "}, {"\na", "\na"},
    };
    for (const auto& c : cases) {
        std::string s = c.in;
        RemoveCRLF(s);
        EXPECT_EQ(s, c.out);
    }
}

}  // namespace
