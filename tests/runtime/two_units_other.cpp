// The second translation unit of the two-unit link test: it uses the runtime's
// names (envbuf, the hub, views, operators, repeat_from, built-ins, registers,
// cogs)
// like a second translated object would.
#include "spin.h"

const void* OtherEnvbuf() { return envbuf; }
const void* OtherHub() { return spin_rt::hub; }

int32_t OtherAbort(int32_t value) {
    longjmp(envbuf, value);  // abort value
}

int32_t OtherWork(int32_t address) {
    int32_t i;
    i = 1;
    do {
        LONG(address)[1] += i;  // 1 + 2 + 3 + 4 = 10
    } while (repeat_from(i, 1, 4, 1));
    longfill(address, LONG(address)[1], 1);
    return SHR(LONG(address)[0], 0) + strsize(SPIN_STR("ab"));
}

// outa[pin] := 1 in this unit; the caller reads the same register.
int32_t OtherSetPin(int32_t pin) {
    outa[pin] = 1;
    return cogid();
}

// A used object whose method runs in a cog started from this unit.
struct OtherObject {
    hub_longs<16> stack;
    int32_t seen = -1;
    int32_t Note(int32_t tag) {
        seen = tag + cogid();
        return 0;
    }
    int32_t Start(int32_t tag) { return cognew(SPIN_COG(Note(tag)), ADDR(stack), 64); }
};

static OtherObject& other_object = spin_host::New<OtherObject>();
int32_t OtherObjectAddress() { return ADDR(&other_object); }

int32_t OtherStartCog(int32_t tag) { return other_object.Start(tag); }
int32_t OtherSeen() { return other_object.seen; }
