// spinxlat: translates one Spin object into <name>.h and <name>.cpp.
#include <cstdio>

#include "spinxlat.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string messages;
    int status = RunCommandLine(args, messages);
    std::fputs(messages.c_str(), stdout);
    return status;
}
