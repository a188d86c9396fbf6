// Command line: the identifier built from an object name, and the command lines
// that end before any file is opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spinxlat.h"

namespace {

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
    const char* messagesStart;
    int status;
};

TEST(RunCommandLine, LinesThatOpenNoFile) {
    const CommandCase cases[] = {
        {{}, "usage: file[.ext]\n", 1},
        {{"a", "b"}, "usage: file[.ext]\n", 1},
        {{"--help", "x"}, "usage: file[.ext]\n", 1},
        {{"--version", "--help"}, "usage: file[.ext]\n", 1},
        {{"--help"}, "usage: spinxlat [options] file[.ext]\n", 0},
        {{"--version"}, "spinxlat " SPINXLAT_VERSION "\n", 0},
    };
    for (const auto& c : cases) {
        std::string messages;
        EXPECT_EQ(RunCommandLine(c.args, messages), c.status);
        EXPECT_EQ(messages.rfind(c.messagesStart, 0), 0u) << messages;
    }
}

TEST(RunCommandLine, UsageAndVersionAreExactlyOneLine) {
    std::string usage, version;
    RunCommandLine({}, usage);
    RunCommandLine({"--version"}, version);
    EXPECT_EQ(usage, "usage: file[.ext]\n");
    EXPECT_EQ(version, "spinxlat " SPINXLAT_VERSION "\n");
}

}  // namespace
