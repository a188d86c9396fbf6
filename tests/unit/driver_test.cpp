// Command line: the identifier built from an object name, and the command lines
// that end before any file is opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spinxlat.h"

namespace {

// The path up to the last "/" or "\" goes, each byte that an identifier cannot hold becomes "_",
// and a leading digit gets a "_" in front: "2-axis" gives _2_axis. The work is done by bytes, so
// the two-byte UTF-8 letter in the last case gives two underscores. A name with nothing left gives
// "_", never an empty identifier.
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

// Holds just the start of the expected output, so the help text after its first line can change
// without touching the table.
struct CommandCase {
    std::vector<std::string> args;
    const char* messagesStart;
    int status;
};

// --help and --version succeed when they stand alone. Beside another argument, as in these cases,
// they end in the short usage line and status 1.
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
        // Searching backwards from position 0 can match nowhere but at the start, so this is a
        // starts-with test.
        EXPECT_EQ(messages.rfind(c.messagesStart, 0), 0u) << messages;
    }
}

// The table above accepts output that goes on after the expected start; here the whole text is
// compared.
TEST(RunCommandLine, UsageAndVersionAreExactlyOneLine) {
    std::string usage, version;
    RunCommandLine({}, usage);
    RunCommandLine({"--version"}, version);
    EXPECT_EQ(usage, "usage: file[.ext]\n");
    EXPECT_EQ(version, "spinxlat " SPINXLAT_VERSION "\n");
}

// The directory and the case of the letters are ignored, but the rest of the name must match in
// full: underscores do not stand for spaces, and a longer name finds nothing.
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
        // A null result and a null expectation both turn into the empty string, so one comparison
        // covers found and not found.
        const StandIn* s = FindStandIn(c.file);
        EXPECT_EQ(s ? std::string(s->header) : std::string(), c.header ? c.header : "") << c.file;
    }
}

}  // namespace
