// Command line: the identifier built from an object name, and the command lines
// that end before any file is opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spinxlat.h"

namespace {

// What follows the last "/" or "\" is kept, a byte that is no ASCII letter, digit or underscore
// becomes "_", and a leading digit gets "_" in front: "2-axis" gives "_2_axis". The two UTF-8
// bytes of one letter give two underscores, and an empty rest, as after "src/", still gives "_".
TEST(ObjectIdentifier, LastPathComponentMadeAValidIdentifier) {
    const struct {
        const char* name;
        const char* id;
    } cases[] = {
        {"motor", "motor"},
        {"Motor_2", "Motor_2"},
        {"src/motor", "motor"},
        {"./motor", "motor"},
        {"a/b/c", "c"},
        {"dir\\motor", "motor"},
        {"v1.2/motor", "motor"},
        {"my-motor", "my_motor"},
        {"two words", "two_words"},
        {"3d", "_3d"},
        {"2-axis", "_2_axis"},
        {"_x", "_x"},
        {"", "_"},
        {"src/", "_"},
        {"\xC3\xA4x", "__x"},
    };
    for (const auto& c : cases) EXPECT_EQ(ObjectIdentifier(c.name), c.id) << c.name;
}

struct CommandCase {
    std::vector<std::string> args;
    // Only the beginning of the output is compared, so the help text may go on after its first
    // line.
    const char* messagesStart;
    int status;
};

// --help and --version count only as the sole argument; beside anything else they end in the short
// usage line and status 1, as does an option after the file name.
TEST(RunCommandLine, LinesThatOpenNoFile) {
    const CommandCase cases[] = {
        {{}, "usage: file[.ext]\n", 1},
        {{"a", "b"}, "usage: file[.ext]\n", 1},
        {{"--help", "x"}, "usage: file[.ext]\n", 1},
        {{"--version", "--help"}, "usage: file[.ext]\n", 1},
        {{"-L"}, "usage: file[.ext]\n", 1},
        {{"-L", "lib"}, "usage: file[.ext]\n", 1},
        {{"-o", "", "a"}, "usage: file[.ext]\n", 1},
        {{"-x", "a"}, "usage: file[.ext]\n", 1},
        {{"a", "-r"}, "usage: file[.ext]\n", 1},
        {{"-r", "--main", "--help"}, "usage: file[.ext]\n", 1},
        {{"--help"}, "usage: spinxlat [options] file[.ext]\n", 0},
        {{"--version"}, "spinxlat " SPINXLAT_VERSION "\n", 0},
    };
    for (const auto& c : cases) {
        std::string messages;
        EXPECT_EQ(RunCommandLine(c.args, messages), c.status);
        // With start position 0, rfind can match only at index 0, so this is a prefix test; any
        // other text gives npos.
        EXPECT_EQ(messages.rfind(c.messagesStart, 0), 0u) << messages;
    }
}

// Compares the whole text, since the prefix test above would let further lines pass.
TEST(RunCommandLine, UsageAndVersionAreExactlyOneLine) {
    std::string usage, version;
    RunCommandLine({}, usage);
    RunCommandLine({"--version"}, version);
    EXPECT_EQ(usage, "usage: file[.ext]\n");
    EXPECT_EQ(version, "spinxlat " SPINXLAT_VERSION "\n");
}

// Folders and case are ignored, but the rest must match whole: an underscore for a space or an
// added "4port" finds nothing.
TEST(StandIns, FoundByFileNameInAnyCaseOnly) {
    const struct {
        const char* file;
        const char* header;  // null: no stand-in
    } cases[] = {
        {"FullDuplexSerial", "spin_fullduplexserial.h"},
        {"fullduplexserial", "spin_fullduplexserial.h"},
        {"lib/FULLDUPLEXSERIALPLUS", "spin_fullduplexserialplus.h"},
        {"parallax serial terminal", "spin_parallax_serial_terminal.h"},
        {"Parallax_Serial_Terminal", nullptr},
        {"FullDuplexSerial4port", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const StandIn* s = FindStandIn(c.file);
        // Null becomes an empty string on both sides, because a std::string must not be built from
        // a null pointer.
        EXPECT_EQ(s ? std::string(s->header) : std::string(), c.header ? c.header : "") << c.file;
    }
}

// The FullDuplexSerial stand-in's second class is taken for a source whose dec
// sets NEGX aside (release 1.2); a source that negates in place (the first
// release) keeps the plain class. Comments and other methods do not count.
TEST(StandIns, FullDuplexSerialFormFromItsDec) {
    const struct {
        const char* source;
        bool utf16;
        bool aside;
    } cases[] = {
        {"PUB dec(value)\n  if value < 0\n    -value\n", false, false},
        {"PUB dec(value) | m\n  m := value == NEGX\n  if value < 0\n    value := -(value + m)\n", false, true},
        {"pub Dec(v)\n  if v == negX\n    return\n", false, true},
        {"PUB dec(value) | m\r  m := value == NEGX\r", false, true},  // CR line ends
        {"PUB dec(value) | m\r\n  m := value == NEGX\r\n", true, true},
        {"PUB dec(value)\n  -value  ' NEGX stays negative\n  { NEGX }\n", false, false},
        {"CON\n  LOW = NEGX\nPUB dec(value)\n  -value\nPUB low\n  return NEGX\n", false, false},
        {"PRI decimal(value)\n  return NEGX\nPUB dec(value)\n  -value\n", false, false},
        {"PUB hex(value, digits)\n  return NEGX\n", false, false},  // no dec
        {"", false, false},
    };
    const StandIn* fds = FindStandIn("FullDuplexSerial");
    // ASSERT ends the test here, as the lines below dereference the pointer and call through it.
    ASSERT_NE(fds, nullptr);
    ASSERT_NE(fds->form.shows, nullptr);
    EXPECT_STREQ(fds->form.cppClass, "FullDuplexSerial_DecNegx_Class");
    for (const auto& c : cases) {
        Source src;
        if (c.utf16) {
            src.bytes = "\xFF\xFE";
            // Each ASCII character becomes two bytes, low byte first, to suit the FF FE mark: "P"
            // is 50 00. The braces build a two-character string; appending "\0" as a C string
            // would add nothing.
            for (const char* p = c.source; *p; ++p) src.bytes += std::string{*p, '\0'};
        } else {
            src.bytes = c.source;
        }
        // Derived from the bytes, so it is set once they are complete and before the source is
        // passed on.
        src.unicode = CheckForUnicode(src);
        EXPECT_EQ(fds->form.shows(src), c.aside) << c.source;
    }
    EXPECT_EQ(FindStandIn("FullDuplexSerialPlus")->form.cppClass, nullptr);
}

}  // namespace
