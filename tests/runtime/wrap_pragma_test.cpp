// Built WITHOUT -fwrapv, at -O2, by g++ only: spin.h itself makes int32_t
// arithmetic wrap at 32 bits in the code that includes it (a pragma). Each
// function below is one that g++ folds differently when signed overflow is
// undefined.
#include <cstdio>

#include "spin.h"

// a + 1 < a: "never" when overflow is undefined.
__attribute__((noinline)) static int32_t AddOverflows(int32_t a) { return a + 1 < a; }

// (a * b) / b: "a" when overflow is undefined.
__attribute__((noinline)) static int32_t MulDiv(int32_t a, int32_t b) { return a * b / b; }

// Counts up from `from` while the counter stays positive (at most 10 passes):
// an endless condition when overflow is undefined.
__attribute__((noinline)) static int32_t PassesUntilWrap(int32_t from) {
    int32_t n = 0;
    for (int32_t i = from; i > 0 && n < 10; i++) n++;
    return n;
}

// x << 1 of a positive x compared with 0: "never below" when overflow is undefined.
__attribute__((noinline)) static int32_t DoubledBelowZero(int32_t x) { return x > 0 && x + x < 0; }

int main() {
    int failed = 0;
    struct Case {
        const char* what;
        int32_t got, want;
    };
    const Case cases[] = {
        {"posx + 1 < posx", AddOverflows(POSX), 1},
        {"($1_0000 * $1_0000) / $1_0000", MulDiv(0x10000, 0x10000), 0},
        {"passes from posx - 2 until the wrap", PassesUntilWrap(POSX - 2), 3},
        {"posx + posx < 0", DoubledBelowZero(POSX), 1},
    };
    for (const Case& c : cases) {
        if (c.got == c.want) continue;
        std::printf("FAIL: %s = %d, want %d\n", c.what, static_cast<int>(c.got), static_cast<int>(c.want));
        failed++;
    }
    std::printf("%d passed, %d failed\n", static_cast<int>(sizeof cases / sizeof cases[0]) - failed, failed);
    return failed == 0 ? 0 : 1;
}
