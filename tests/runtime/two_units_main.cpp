// Two translation units that both include spin.h link into one program: the
// runtime defines nothing twice, envbuf is one buffer for the thread, so an
// abort in one unit reaches a trap set in the other; the hub is one memory
// whose allocations of both units do not overlap; the registers and cogs are
// the same in both units.
#include <cstdio>

#include "spin.h"

// Defined in two_units_other.cpp.
const void* OtherEnvbuf();
const void* OtherHub();
int32_t OtherAbort(int32_t value);
int32_t OtherWork(int32_t address);
int32_t OtherSetPin(int32_t pin);
int32_t OtherStartCog(int32_t tag);
int32_t OtherSeen();
int32_t OtherObjectAddress();

// x := \other.abort(value): the trap in this unit, the abort in the other.
static int32_t TrapOther(int32_t value) {
    int32_t x;
    if (!(x = setjmp(envbuf))) x = OtherAbort(value);
    return x;
}

static hub_longs<2>& cell = spin_host::New<hub_longs<2>>();

static int failed = 0;

static void Expect(bool ok, const char* what, long got, long want) {
    if (ok) return;
    std::printf("FAIL: %s is %ld, want %ld\n", what, got, want);
    failed++;
}

int main() {
    Expect(OtherEnvbuf() == static_cast<const void*>(envbuf), "envbuf is the same in both units", 0, 1);
    Expect(OtherHub() == static_cast<const void*>(spin_rt::hub), "the hub is the same in both units", 0, 1);
    int32_t mine = ADDR(cell), theirs = OtherObjectAddress();
    Expect(mine + 8 <= theirs || theirs + 68 <= mine, "the two units' objects overlap", 1, 0);
    int32_t x = TrapOther(23);
    Expect(x == 23, "abort across units", x, 23);
    int32_t got = OtherWork(ADDR(cell));  // the same runtime names, used in both units
    int32_t here = SHR(LONG(ADDR(cell))[1], 0) + ROL(1, 1);
    Expect(got == 12, "OtherWork", got, 12);
    Expect(here == 12, "long[@cell][1] + 2 here", here, 12);
    outa = 0;
    int32_t id = OtherSetPin(5);
    Expect(outa == 32, "outa after the other unit set P5", outa, 32);
    Expect(id == 0, "the cog id in the other unit", id, 0);
    int32_t cog = OtherStartCog(10);
    spin_host::WaitCogs();  // waits for the cog that the other unit started
    Expect(cog == 1, "the other unit's cog", cog, 1);
    Expect(OtherSeen() == 11, "what the other unit's cog saw", OtherSeen(), 11);
    std::printf("%d passed, %d failed\n", 10 - failed, failed);
    return failed == 0 ? 0 : 1;
}
