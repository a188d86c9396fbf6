// The second translation unit of the two-unit link test: it uses the runtime's
// names (envbuf, views, operators, repeat_from, built-ins) like a second
// translated object would.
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
