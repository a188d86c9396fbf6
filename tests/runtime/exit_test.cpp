// The built-ins that end the program, one per run: exit_test <mode> prints what
// happened before the end; run_exit.sh checks the output and the exit status.
//   reboot    reboot() ends the program at once
//   cogreboot reboot() in a cog ends the program while the main thread runs
//   clkreset  clkset with the reset bit (clkset($80, 0), Spin's reboot) does too
//   stopmain  a cog stops cog 0: the main thread stops at its next runtime call,
//             the program ends when the last cog has finished
//   initmain  coginit(cogid, ...) from the main thread restarts cog 0 with new work
#include <cstdio>
#include <cstring>

#include "spin.h"

static void Say(const char* text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

struct Program {
    long stack[16];
    long StopMain() {
        waitcnt(cnt + clkfreq / 100);
        cogstop(0);
        waitcnt(cnt + clkfreq / 100);  // the main thread waits for this cog
        Say("cog finished");
        return 0;
    }
    long Reboot() {
        Say("cog reboots");
        reboot();
    }
    long NewMain() {
        Say(cogid() == 0 ? "new work in cog 0" : "new work in another cog");
        return 0;
    }
    long Run(const char* mode) {
        if (std::strcmp(mode, "reboot") == 0) {
            Say("before reboot");
            reboot();
        } else if (std::strcmp(mode, "cogreboot") == 0) {
            cognew(SPIN_COG(Reboot()), (long)&stack);
            for (;;) waitcnt(cnt + 1000);
        } else if (std::strcmp(mode, "clkreset") == 0) {
            Say("before clkset");
            clkset(0x80, 0);
        } else if (std::strcmp(mode, "stopmain") == 0) {
            cognew(SPIN_COG(StopMain()), (long)&stack);
            for (;;) waitcnt(cnt + 1000);  // ends when cog 0 is stopped
        } else if (std::strcmp(mode, "initmain") == 0) {
            coginit(cogid(), SPIN_COG(NewMain()), (long)&stack);
        } else if (std::strcmp(mode, "noemulator") == 0) {
            Say("before cognew");
            cognew(0x10, 0);  // assembly, in a program built without the emulated cog
        }
        Say("main went on");  // never printed
        return 1;
    }
};

int main(int argc, char** argv) {
    Program p;
    p.Run(argc > 1 ? argv[1] : "");
    return 2;
}
