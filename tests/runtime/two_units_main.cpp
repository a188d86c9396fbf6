// Two translation units that both include spin.h link into one program: the
// runtime defines nothing twice, envbuf is one buffer for the thread, so an
// abort in one unit reaches a trap set in the other, and the registers and cogs
// are the same in both units.
#include <cstdio>

#include "spin.h"

// Defined in two_units_other.cpp.
const void* OtherEnvbuf();
long OtherAbort(long value);
long OtherWork(long address);
long OtherSetPin(long pin);
long OtherStartCog(long tag);
long OtherSeen();

// x := \other.abort(value): the trap in this unit, the abort in the other.
static long TrapOther(long value) {
    long x;
    if (!(x = setjmp(envbuf))) x = OtherAbort(value);
    return x;
}

int main() {
    int failed = 0;
    if (OtherEnvbuf() != static_cast<const void*>(envbuf)) {
        std::printf("FAIL: envbuf differs between translation units\n");
        failed++;
    }
    long x = TrapOther(23);
    if (x != 23) {
        std::printf("FAIL: abort across units gave %ld, want 23\n", x);
        failed++;
    }
    long cell[2] = {0, 0};
    long got = OtherWork((long)cell);  // the same runtime names, used in both units
    long here = SHR(LONG(cell)[1], 0) + ROL(1, 1);
    if (got != 12 || here != 12) {
        std::printf("FAIL: OtherWork gave %ld and %ld, want 12 and 12\n", got, here);
        failed++;
    }
    outa = 0;
    long id = OtherSetPin(5);
    if (outa != 32 || id != 0) {
        std::printf("FAIL: outa after the other unit set P5 is %ld (cog %ld), want 32 (cog 0)\n",
                    static_cast<long>(outa), id);
        failed++;
    }
    long cog = OtherStartCog(10);
    spin_host::WaitCogs();  // waits for the cog that the other unit started
    if (cog != 1 || OtherSeen() != 11) {
        std::printf("FAIL: the other unit's cog was %ld and saw %ld, want 1 and 11\n", cog, OtherSeen());
        failed++;
    }
    std::printf("%d passed, %d failed\n", 5 - failed, failed);
    return failed == 0 ? 0 : 1;
}
