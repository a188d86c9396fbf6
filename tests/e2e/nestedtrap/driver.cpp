// Nested abort traps, and an abort that no trap catches.
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "spin.h"
#include "nest.h"
#include "check.h"

// Runs n.uncaught() in a child process; gives its exit status and what it
// wrote on standard error.
static int RunUncaught(nest_Class& n, char* err, size_t size) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 2);
        n.uncaught();
        _exit(0);  // not reached: the abort ends the program
    }
    close(fds[1]);
    ssize_t got = read(fds[0], err, size - 1);
    err[got > 0 ? got : 0] = '\0';
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int main() {
    nest_Class n{};
    // fail(2) in middle aborts past middle's finished trap to the one in outer.
    EXPECT(n.outer(), 2);
    // \inner returned; abort 7 in holder reaches the trap around holder.
    EXPECT(n.viaholder(), 7);
    // quiet's own trap caught 4 and returned 5; the caller's second trap then
    // catches abort 0 as 0.
    EXPECT(n.afterinner(), 5 * 10 + 0);
    // Three traps in a row trap once: middle counts calls to 2 and aborts 2.
    EXPECT(n.deepest(), 2 + 2 * 1000);
    char err[256];
    EXPECT(RunUncaught(n, err, sizeof err), 1);
    EXPECT(std::strstr(err, "abort 18 reached no trap") != nullptr, true);
    return Summary();
}
