// spinxlat: translates one Spin object into <name>.h and <name>.cpp.
#include <cstdio>

#include "spinxlat.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string messages, warnings;
    int status = RunCommandLine(args, messages, warnings);
    // Warnings go to standard error; the exit status and standard output stay
    // what they are without them.
    std::fputs(warnings.c_str(), stderr);
    // A help or version text that could not be written is no success either.
    bool written = std::fputs(messages.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? status : 1;
}
