// The plain check harness of the runtime tests (no GoogleTest, so that the same
// programs build with g++ -m32, where the host has no 32-bit GoogleTest).
// EXPECT(got, want) compares as longs and prints one line per failure;
// Summary() prints "N passed, N failed" and gives main's exit status.
#ifndef SPINXLAT_TESTS_RUNTIME_CHECK_H
#define SPINXLAT_TESTS_RUNTIME_CHECK_H

#include <atomic>
#include <cstdint>
#include <cstdio>

#include "spin.h"

inline std::atomic<int> passed{0}, failed{0};  // cog threads check too

inline void Check(bool ok, const char* what, long got, long want, int line) {
    if (ok) {
        passed++;
        return;
    }
    failed++;
    std::printf("FAIL line %d: %s = %ld (0x%lx), want %ld (0x%lx)\n", line, what, got,
                static_cast<unsigned long>(got), want, static_cast<unsigned long>(want));
    std::fflush(stdout);
}

// Each argument is evaluated once (got may have side effects: RAND_FWD(x)).
#define EXPECT(got, want)                                        \
    do {                                                         \
        long got_ = static_cast<long>(got);                      \
        long want_ = static_cast<long>(want);                    \
        Check(got_ == want_, #got, got_, want_, __LINE__);       \
    } while (0)

// A Spin value written as its 32-bit pattern ($8000_0000 is -2147483648).
inline int32_t Spin(unsigned long long bits) {
    return spin_rt::Sx32(static_cast<std::uint32_t>(bits));
}

inline int Summary() {
    std::printf("%d passed, %d failed\n", passed.load(), failed.load());
    return failed == 0 ? 0 : 1;
}

#endif
