// Two translation units that both include spin.h link into one program: the
// runtime defines nothing twice, and envbuf is one buffer for the whole
// program, so an abort in one unit reaches a trap set in the other.
#include <cstdio>

#include "spin.h"

// Defined in two_units_other.cpp.
const void* OtherEnvbuf();
long OtherAbort(long value);
long OtherWork(long address);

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
    std::printf("%d passed, %d failed\n", 3 - failed, failed);
    return failed == 0 ? 0 : 1;
}
