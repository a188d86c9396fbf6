// The check harness of the end-to-end drivers. A driver includes "spin.h", the
// headers of the objects it uses, then this file.
//   EXPECT(got, want)            the generated code gives what Spin gives;
//   DIFFERS(got, cxx, spin)      a documented difference: the generated code
//                                gives cxx where Spin gives spin; the check
//                                passes on cxx, so a translation that starts
//                                computing Spin's value shows up as a failure;
//   AT_LEAST(got, least)         got is least or more (a lower bound: what a
//                                wait guarantees, never a timing limit);
//   LONG32                       true when long is 32-bit (g++ -m32).
// Summary() prints "N passed, N failed" and gives main's exit status.
#ifndef SPINXLAT_TESTS_E2E_CHECK_H
#define SPINXLAT_TESTS_E2E_CHECK_H

#include <cstdint>
#include <cstdio>

inline int e2e_passed = 0, e2e_failed = 0;
constexpr bool LONG32 = sizeof(long) == 4;

// A Spin value written as its 32-bit pattern ($8000_0000 is -2147483648).
constexpr long Spin(unsigned long long bits) {
    return static_cast<long>(static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)));
}

inline void CheckValue(bool ok, const char* what, long got, long want, int line) {
    if (ok) {
        e2e_passed++;
        return;
    }
    e2e_failed++;
    std::printf("FAIL line %d: %s = %ld (0x%lx), want %ld (0x%lx)\n", line, what, got,
                static_cast<unsigned long>(got), want, static_cast<unsigned long>(want));
}

#define EXPECT(got, want)                                              \
    do {                                                               \
        long got_ = static_cast<long>(got);                            \
        long want_ = static_cast<long>(want);                          \
        CheckValue(got_ == want_, #got, got_, want_, __LINE__);        \
    } while (0)

#define DIFFERS(got, cxx, spin)                                        \
    do {                                                               \
        long got_ = static_cast<long>(got);                            \
        long cxx_ = static_cast<long>(cxx);                            \
        long spin_ = static_cast<long>(spin);                          \
        CheckValue(got_ == cxx_, #got, got_, cxx_, __LINE__);          \
        std::printf("differs from Spin: %s = %ld, Spin gives %ld\n",   \
                    #got, got_, spin_);                                \
    } while (0)

#define AT_LEAST(got, least)                                   \
    do {                                                       \
        long got_ = static_cast<long>(got);                    \
        long least_ = static_cast<long>(least);                \
        CheckValue(got_ >= least_, #got " (at least)", got_,   \
                   least_, __LINE__);                          \
    } while (0)

inline int Summary() {
    std::printf("%d passed, %d failed\n", e2e_passed, e2e_failed);
    return e2e_failed == 0 ? 0 : 1;
}

#endif
