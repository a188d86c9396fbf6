// The assembler, line by line: every instruction and alias, the conditions in
// their spellings, effects, immediates, the special registers, call/ret, "$"
// and constant operands. Every expected long was recorded from the reference
// compiler (openspin) assembling the same line in the same DAT section.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "spinxlat.h"

namespace {

// Messages stay apart from the text so that a test can look for an error and still see what was
// written for the lines around it.
struct Image {
    std::string text;      // the DAT pass's output
    std::string messages;  // warnings and errors
    bool errors = false;
};

// Runs the passes in sequence on one Translation, which carries the source, the messages and the
// error flag from pass to pass. The object and constant passes come before the DAT pass, whose
// text alone is returned.
Image TranslateDat(const std::string& source) {
    auto t = std::make_unique<Translation>();
    t->src.bytes = source;
    t->name = "demo";
    // The expected messages in ReportsWhatTheChipRefuses start with this path, so the two have to
    // change together.
    t->inputPath = "demo.spin";
    // Needs src.bytes filled in first. The result is stored in the source before a pass runs, and
    // the UTF-16 test at the end goes through this step as well.
    t->src.unicode = CheckForUnicode(t->src);
    ProcessObjects(*t);
    Out out;
    // The constants get an Out of their own that is dropped here, so nothing written for CON can
    // be mistaken for an assembled long.
    ProcessConstants(*t, "demo", out);
    Out dat;
    ProcessDats(*t, dat);
    // The members are filled by position: text, messages, errors. The Translation's `warnings`
    // holds the error lines too, which is why the tests search it for "error:".
    return {dat.text, t->warnings, t->errors};
}

// The assembled longs of the output, in order: the lines "value,  // source".
std::vector<uint32_t> Longs(const std::string& text) {
    std::vector<uint32_t> longs;
    // Accepts a long with or without the int32_t( ) around it, in upper-case hex, and only when a
    // source comment follows; a plain "hub_long b = 1;" is not matched. Each match begins at a
    // newline but stops after "// ", so the newline that starts the next long is still there to be
    // matched. The iterator keeps a pointer to the regex, which must therefore outlive the loop.
    static const std::regex kLong(R"(\n\s+(?:int32_t\()?0x([0-9A-F]+)\)?,  // )");
    // Group 1 is the digits alone: "int32_t(0xA0BC0202),  // entry" gives 0xA0BC0202. The
    // conversion is unsigned because many encodings have bit 31 set.
    for (std::sregex_iterator it(text.begin(), text.end(), kLong), end; it != end; ++it)
        longs.push_back(static_cast<uint32_t>(std::strtoul((*it)[1].str().c_str(), nullptr, 16)));
    return longs;
}

// The line under test at cog address 0; a and b at 100 and 101, x at 200 with
// its x_ret at 201; K = 5.
std::string Program(const std::string& line) {
    // Three longs come out: the line, the nop at x and the ret at x_ret. The org and res lines set
    // cog addresses without adding bytes: "mov a, #@x" gives $00C, which is 8 bytes of method
    // table plus the 4 of the line itself. x_ret has to exist for "call #x", which puts its
    // address 201 in the destination field.
    return "CON\n  K = 5\nPUB main\nDAT\n        org 0\n        " + line +
           "\n        org 100\na       res 1\nb       res 1\n        org 200\nx       nop\nx_ret   ret\n";
}

}  // namespace

// Compares the first long of each small program with the recorded one. In 0xA0BCC865 the top six
// bits are the instruction, the next four the effects and the immediate flag, then four for the
// condition (1111 is always), nine for the destination (100, a) and nine for the source (101, b).
// An immediate source adds bit 22, so "mov a, #b" becomes 0xA0FCC865.
TEST(Assembler, EncodesEachLineAsTheReferenceCompiler) {
    const struct {
        const char* line;
        uint32_t value;
    } cases[] = {
        {"mov a, b", 0xA0BCC865},
        {"mov a, #b", 0xA0FCC865},
        {"mov a, #$1FF", 0xA0FCC9FF},
        {"add a, #7 wz, wc", 0x83FCC807},
        {"sub a, b wc", 0x85BCC865},
        {"cmp a, b", 0x843CC865},
        {"cmp a, b wr", 0x84BCC865},
        {"test a, #1 wz", 0x627CC801},
        {"and a, #1 nr", 0x607CC801},
        {"andn a, b", 0x64BCC865},
        {"testn a, b", 0x643CC865},
        {"or a, b", 0x68BCC865},
        {"xor a, b", 0x6CBCC865},
        {"ror a, #1", 0x20FCC801},
        {"rol a, #1", 0x24FCC801},
        {"shr a, #1", 0x28FCC801},
        {"shl a, #1", 0x2CFCC801},
        {"rcr a, #1", 0x30FCC801},
        {"rcl a, #1", 0x34FCC801},
        {"sar a, #1", 0x38FCC801},
        {"rev a, #1", 0x3CFCC801},
        {"mins a, b", 0x40BCC865},
        {"maxs a, b", 0x44BCC865},
        {"min a, b", 0x48BCC865},
        {"max a, b", 0x4CBCC865},
        {"movs a, #x", 0x50FCC8C8},
        {"movd a, #x", 0x54FCC8C8},
        {"movi a, #x", 0x58FCC8C8},
        {"jmpret a, #x", 0x5CFCC8C8},
        {"jmp #x", 0x5C7C00C8},
        {"jmp a", 0x5C3C0064},
        {"jmp #x wc", 0x5D7C00C8},
        {"call #x", 0x5CFD92C8},
        {"ret", 0x5C7C0000},
        {"if_c ret", 0x5C700000},
        {"nop", 0x00000000},
        {"muxc a, b", 0x70BCC865},
        {"muxnc a, b", 0x74BCC865},
        {"muxz a, b", 0x78BCC865},
        {"muxnz a, b", 0x7CBCC865},
        {"add a, b", 0x80BCC865},
        {"addabs a, b", 0x88BCC865},
        {"subabs a, b", 0x8CBCC865},
        {"sumc a, b", 0x90BCC865},
        {"sumnc a, b", 0x94BCC865},
        {"sumz a, b", 0x98BCC865},
        {"sumnz a, b", 0x9CBCC865},
        {"neg a, b", 0xA4BCC865},
        {"abs a, b", 0xA8BCC865},
        {"absneg a, b", 0xACBCC865},
        {"negc a, b", 0xB0BCC865},
        {"negnc a, b", 0xB4BCC865},
        {"negz a, b", 0xB8BCC865},
        {"negnz a, b", 0xBCBCC865},
        {"cmps a, b", 0xC03CC865},
        {"cmpsx a, b", 0xC43CC865},
        {"addx a, b", 0xC8BCC865},
        {"cmpx a, b", 0xCC3CC865},
        {"subx a, b", 0xCCBCC865},
        {"adds a, b", 0xD0BCC865},
        {"subs a, b", 0xD4BCC865},
        {"addsx a, b", 0xD8BCC865},
        {"subsx a, b", 0xDCBCC865},
        {"cmpsub a, b", 0xE0BCC865},
        {"djnz a, #x", 0xE4FCC8C8},
        {"tjnz a, #x", 0xE87CC8C8},
        {"tjz a, #x", 0xEC7CC8C8},
        {"waitpeq a, b", 0xF03CC865},
        {"waitpne a, b", 0xF43CC865},
        {"waitcnt a, b", 0xF8BCC865},
        {"waitvid a, b", 0xFC3CC865},
        {"rdbyte a, b", 0x00BCC865},
        {"rdword a, b", 0x04BCC865},
        {"rdlong a, b", 0x08BCC865},
        {"wrbyte a, b", 0x003CC865},
        {"wrword a, b", 0x043CC865},
        {"wrlong a, b", 0x083CC865},
        {"rdlong a, b wz", 0x0ABCC865},
        {"hubop a, #3", 0x0C7CC803},
        {"clkset a", 0x0C7CC800},
        {"cogid a", 0x0CFCC801},
        {"coginit a", 0x0C7CC802},
        {"coginit a wc", 0x0D7CC802},
        {"cogstop a", 0x0C7CC803},
        {"locknew a", 0x0CFCC804},
        {"lockret a", 0x0C7CC805},
        {"lockset a wc", 0x0D7CC806},
        {"lockclr a", 0x0C7CC807},
        {"if_never mov a, b", 0xA080C865},
        {"if_nc_and_nz mov a, b", 0xA084C865},
        {"if_a mov a, b", 0xA084C865},
        {"if_nc_and_z mov a, b", 0xA088C865},
        {"if_nc mov a, b", 0xA08CC865},
        {"if_ae mov a, b", 0xA08CC865},
        {"if_c_and_nz mov a, b", 0xA090C865},
        {"if_nz mov a, b", 0xA094C865},
        {"if_ne mov a, b", 0xA094C865},
        {"if_c_ne_z mov a, b", 0xA098C865},
        {"if_nc_or_nz mov a, b", 0xA09CC865},
        {"if_c_and_z mov a, b", 0xA0A0C865},
        {"if_c_eq_z mov a, b", 0xA0A4C865},
        {"if_z mov a, b", 0xA0A8C865},
        {"if_e mov a, b", 0xA0A8C865},
        {"if_nc_or_z mov a, b", 0xA0ACC865},
        {"if_c mov a, b", 0xA0B0C865},
        {"if_b mov a, b", 0xA0B0C865},
        {"if_c_or_nz mov a, b", 0xA0B4C865},
        {"if_c_or_z mov a, b", 0xA0B8C865},
        {"if_be mov a, b", 0xA0B8C865},
        {"if_always mov a, b", 0xA0BCC865},
        {"if_z_and_nc mov a, b", 0xA088C865},
        {"if_nz_or_c mov a, b", 0xA0B4C865},
        {"IF_Z_OR_C MOV A, #1 WZ", 0xA2F8C801},
        {"mov par, cnt", 0xA0BFE1F1},
        {"mov ina, inb", 0xA0BFE5F3},
        {"mov outa, outb", 0xA0BFE9F5},
        {"mov dira, dirb", 0xA0BFEDF7},
        {"mov ctra, ctrb", 0xA0BFF1F9},
        {"mov frqa, frqb", 0xA0BFF5FB},
        {"mov phsa, phsb", 0xA0BFF9FD},
        {"mov vcfg, vscl", 0xA0BFFDFF},
        {"mov a, #K", 0xA0FCC805},
        {"mov a, #(K + 3) * 2", 0xA0FCC810},
        {"mov a, #K << 4 | 1", 0xA0FCC851},
        {"mov a, #\"A\"", 0xA0FCC841},
        {"mov a, #%1010", 0xA0FCC80A},
        {"mov a, #%%33", 0xA0FCC80F},
        {"jmp #$", 0x5C7C0000},
        {"djnz a, #$ - 0", 0xE4FCC800},
        {"mov a, #@x", 0xA0FCC80C},
        // Recorded too: a negative operand goes in whole, the last of wr and nr counts.
        {"mov a, #-1", 0xFFFFFFFF},
        {"mov a, b wr, nr", 0xA03CC865},
        {"mov a, b nr, wr", 0xA0BCC865},
    };
    for (const auto& c : cases) {
        Image image = TranslateDat(Program(c.line));
        std::vector<uint32_t> longs = Longs(image.text);
        // Guards the index below: with another count, longs[0] may be missing or belong to another
        // line. A failure here ends the whole test, while the EXPECTs let the remaining cases run.
        ASSERT_EQ(longs.size(), 3u) << c.line << "\n" << image.text;
        EXPECT_EQ(longs[0], c.value) << c.line << ": 0x" << std::hex << longs[0];
        EXPECT_FALSE(image.errors) << c.line << ": " << image.messages;
    }
}

// Labels in DAT data are cog addresses counted from the last org, "@label" the
// offset from the object's start (after a table of 8 bytes here: one method),
// "$" the element's own cog address; org, res and fit align to a long. Values
// recorded from the reference compiler.
TEST(Assembler, LabelsTakeTheChipsAddresses) {
    // The first case, traced: entry is cog 0 at offset 8, the byte takes offset 12 (cog 1), and
    // lab is aligned to offset 16, cog 2. Its seven longs end before cog 9, where lab2 stands;
    // "long lab2" is cog 10, so t1 is 11 and t2 is 12. Hence {0, 11, 12, 2, 16, 8, 9}.
    const struct {
        const char* dat;
        // In the second case x6 starts at cog 5, so "$" as its fourth element is 8. The byte after
        // it is at cog 10, and x7 gets 11: a label on an org line takes the aligned address before
        // the org, not the org's operand. In the third case the res lines move the cog address but
        // not the offset, so x is cog 3 at offset 16.
        const char* expected;  // a line of the output
    } cases[] = {
        {"        org 0\nentry   mov t1, t2\n        byte 1\nlab     long entry, t1, t2, lab, @lab, @entry, lab2\n"
         "lab2    byte 3\n        long lab2\nt1      res 1\nt2      res 2\n",
         "hub_longs<7> lab = {0, 11, 12, 2, 16, 8, 9};"},
        {"        byte 5\n        org 3\nx4      mov x4, x5\nx5      word 1\nx6      long x4, x5, x6, $, x7\n"
         "        byte 9\nx7      org 5\n",
         "hub_longs<5> x6 = {3, 4, 5, 8, 11};"},
        {"        byte 1\n        res 1\n        byte 2\nx       res 1\n        byte 3\ny       org 2\n        long @x, @y, x, y\n",
         "{16, 20, 3, 5};"},
        {"        org 0\n:loop   long 0[4 - $]\nafter   long after\n", "hub_long after = 4;"},
    };
    for (const auto& c : cases) {
        Image image = TranslateDat(std::string("PUB main\nDAT\n") + c.dat);
        EXPECT_NE(image.text.find(c.expected), std::string::npos) << c.dat << "\n" << image.text;
        EXPECT_FALSE(image.errors) << image.messages;
    }
}

// What the chip's assembler refuses is an error for its line; the rest of the
// image is still written.
TEST(Assembler, ReportsWhatTheChipRefuses) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"mov a, 512", "demo.spin:5: error: source out of range (0 to $1FF): 512"},
        {"mov $200, a", "demo.spin:5: error: destination out of range (0 to $1FF): $200"},
        {"mov a, #$200", "demo.spin:5: error: source out of range (0 to $1FF): $200"},
        {"entry movx a, b", "demo.spin:5: error: unknown instruction: movx"},
        {"jmp #nowhere", "demo.spin:5: error: undefined symbol: nowhere"},
        {"call #a", "demo.spin:5: error: undefined symbol: a_ret"},
        {"call a", "demo.spin:5: error: call takes #label"},
        {"mov #a, b", "demo.spin:5: error: the destination cannot be immediate"},
        {"mov a", "demo.spin:5: error: mov takes 2 operands"},
        {"nop a", "demo.spin:5: error: nop takes 0 operands"},
        {"rdlong a, b nr", "demo.spin:5: error: rdlong cannot take wr or nr"},
        {"org $1F1", "demo.spin:5: error: org beyond $1F0: 497"},
        {"fit 0", "demo.spin:5: error: fit 0 exceeded: the code reaches 1"},
        {"a long 1", "demo.spin:6: error: duplicate label: a"},
        {"djnz a, #:nowhere", "demo.spin:5: error: undefined symbol: :nowhere"},
        {"mov a, odd\n byte 1\nodd byte 1", "demo.spin:5: error: address is not long: odd"},
    };
    for (const auto& c : cases) {
        std::string source = std::string("PUB main\nDAT\n        org 0\n        nop\n        ") + c.line +
                             "\na       long 0\nb       long 1\n";
        Image image = TranslateDat(source);
        EXPECT_TRUE(image.errors) << c.line;
        // A substring search, so further messages for the same line do not fail the case.
        EXPECT_NE(image.messages.find(c.message), std::string::npos) << c.line << ": " << image.messages;
        EXPECT_NE(image.text.find("hub_long b = 1;"), std::string::npos) << c.line;  // the rest is written
    }
}

TEST(Assembler, LocalLabelsBelongToTheGlobalLabelBefore) {
    // Recorded from the reference compiler: each :loop is its own.
    Image image = TranslateDat(
        "PUB main\nDAT\n        org 0\nfirst   nop\n:loop   djnz a, #:loop\nsecond  nop\n        nop\n"
        ":loop   djnz a, #:loop\n        jmp #:loop\na       long 0\n");
    std::vector<uint32_t> longs = Longs(image.text);
    // The labels resolve to cog 1 for the first :loop and cog 4 for the second, seen in the low
    // nine bits of each djnz and of the jmp. The destination is a at cog 6 (6 << 9 = $C00). The
    // long at a is data, which Longs does not pick up, so six values remain.
    std::vector<uint32_t> chip = {0x00000000, 0xE4FC0C01, 0x00000000, 0x00000000, 0xE4FC0C04, 0x5C7C0004};
    EXPECT_EQ(longs, chip);
    EXPECT_FALSE(image.errors) << image.messages;
}

TEST(Assembler, WritesEachLongWithItsSourceLine) {
    Image image = TranslateDat("PUB main\nDAT\n        org 0\nentry   mov     t1,   t2   ' copy\nt1      long 0\nt2      long 0\n");
    // t1 is cog 1 and t2 is cog 2, so the low bits are 1 << 9 | 2 = $202. Runs of blanks in the
    // source shrink to one, while the label and the comment are kept. The match includes the
    // indentation and the closing brace, so a change of layout fails here.
    EXPECT_NE(image.text.find("    hub_longs<1> entry = {\n        int32_t(0xA0BC0202),  // entry mov t1, t2 ' copy\n    };\n"),
              std::string::npos)
        << image.text;
}

// UTF-16 text: a quoted string holds the Parallax font's codes, as the chip's
// compiler stores them (recorded from it: Ω $13, ┌ $9F, é $E9, U+F01C $1C, ≠ $FF);
// a comment keeps the reader's plain spelling (+ for ┌).
TEST(Assembler, Utf16StringsHoldTheFontsCodes) {
    std::u16string text = u"PUB main\r\nDAT\r\ns byte \"Ω┌é\uF01C≠\", 0 ' ┌\r\n";
    // The little-endian byte order mark; the loop must then write the low byte first.
    std::string bytes = "\xFF\xFE";
    // Every character used here fits one 16-bit unit: Ω, U+03A9, becomes the bytes A9 03. ASCII
    // characters get a zero high byte, so the text has to stay in a std::string with its length
    // and not pass through a C string.
    for (char16_t c : text) {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    Image image = TranslateDat(bytes);
    // The escapes are resolved in this test's own literal, so the output is expected to hold the
    // raw byte between the quotes, not a backslash and digits. The six elements are the five
    // characters and the final 0.
    EXPECT_NE(image.text.find("hub_bytes<6> s = {'\x13', '\x9F', '\xE9', '\x1C', '\xFF', 0,  // +"), std::string::npos)
        << image.text;
}
