// The second translation unit of the two-unit link test: it uses the runtime's
// names (envbuf, views, operators, repeat_from, built-ins, registers, cogs)
// like a second translated object would.
#include "spin.h"

const void* OtherEnvbuf() { return envbuf; }

long OtherAbort(long value) {
    longjmp(envbuf, value);  // abort value
}

long OtherWork(long address) {
    long i;
    i = 1;
    do {
        LONG(address)[1] += i;  // 1 + 2 + 3 + 4 = 10
    } while (repeat_from(i, 1, 4, 1));
    longfill(address, LONG(address)[1], 1);
    return SHR(LONG(address)[0], 0) + strsize((long)"ab");
}

// outa[pin] := 1 in this unit; the caller reads the same register.
long OtherSetPin(long pin) {
    outa[pin] = 1;
    return cogid();
}

// A used object whose method runs in a cog started from this unit.
struct OtherObject {
    long stack[16];
    long seen = -1;
    long Note(long tag) {
        seen = tag + cogid();
        return 0;
    }
    long Start(long tag) { return cognew(SPIN_COG(Note(tag)), (long)&stack); }
};

static OtherObject other_object;

long OtherStartCog(long tag) { return other_object.Start(tag); }
long OtherSeen() { return other_object.seen; }
