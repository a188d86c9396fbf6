// Constant expressions fold as the reference compiler folds them, in CON and
// in constant(...); outside constant(...) method code computes at run time,
// where "><", "**" and "^^" give other values. Every expected value is the
// chip's (the object run there by the reference compiler).
#include "spin.h"
#include "folds.h"
#include "check.h"

// Checks folding in two stages. A table pairs folds_ constants with the chip's 32-bit patterns,
// and one loop compares each pair once both sides are in Spin's signed 32-bit form. Then indexes 0
// to 4 go through folded(i) and runtime(i), whose results must match two separate lists. The
// result of Summary() is the exit status, so a new check belongs before that call.
int main() {
    const struct {
        long got;
        // Unsigned, because a pattern such as 0x80000000 does not fit a signed 32-bit long and
        // would be a narrowing error inside the braces.
        unsigned long chip;
        // Each row keeps its own line, as __LINE__ written in the loop would be the same for every
        // row.
        int line;
    } cons[] = {
        {static_cast<long>(folds_SHL32), 0x00000001, __LINE__},
        {static_cast<long>(folds_SHL33), 0x00000002, __LINE__},
        {static_cast<long>(folds_SHLNEG), 0x80000000, __LINE__},
        {static_cast<long>(folds_SHR33), 0x00000078, __LINE__},
        {static_cast<long>(folds_SAR33), 0xC0000000, __LINE__},
        {static_cast<long>(folds_ROR33), 0x091A2B3C, __LINE__},
        {static_cast<long>(folds_ROLNEG), 0x091A2B3C, __LINE__},
        {static_cast<long>(folds_REV0), 0x00000000, __LINE__},
        {static_cast<long>(folds_REV32), 0x80000000, __LINE__},
        {static_cast<long>(folds_REV33), 0x00000000, __LINE__},
        {static_cast<long>(folds_REVNEG), 0x00000000, __LINE__},
        {static_cast<long>(folds_REV40), 0xFF000000, __LINE__},
        {static_cast<long>(folds_REV63), 0xFFFFFFFF, __LINE__},
        {static_cast<long>(folds_REV16), 0x00001E6A, __LINE__},
        {static_cast<long>(folds_MHONE), 0x00000000, __LINE__},
        {static_cast<long>(folds_MHNEG), 0x00000002, __LINE__},
        {static_cast<long>(folds_MHCARRY), 0xFFFEFFFE, __LINE__},
        {static_cast<long>(folds_MHBIG), 0xB091AB7B, __LINE__},
        {static_cast<long>(folds_MHMIN), 0x40000000, __LINE__},
        {static_cast<long>(folds_SQNEG), 0x00000000, __LINE__},
        {static_cast<long>(folds_SQALL), 0x00000000, __LINE__},
        {static_cast<long>(folds_SQMAX), 0x0000B504, __LINE__},
        {static_cast<long>(folds_DECOUT), 0x00000002, __LINE__},
        {static_cast<long>(folds_ENCALL), 0x00000020, __LINE__},
        {static_cast<long>(folds_ABSMIN), 0x80000000, __LINE__},
        {static_cast<long>(folds_LIMS), 0xFFFFFFFE, __LINE__},
        {static_cast<long>(folds_MODS), 0x00000009, __LINE__},
        {static_cast<long>(folds_MIXED), 0x00000004, __LINE__},
        {static_cast<long>(folds_FINF), 0x7F800000, __LINE__},
        {static_cast<long>(folds_FNINF), 0xFF800000, __LINE__},
        {static_cast<long>(folds_FNAN), 0xFFC00000, __LINE__},
        {static_cast<long>(folds_FOVER), 0x7F800000, __LINE__},
        {static_cast<long>(folds_TBIG), 0x80000000, __LINE__},
        {static_cast<long>(folds_SHOBJ), 0x00000002, __LINE__},  // a count of another object's
        {static_cast<long>(folds_NANEQ), 0x3F800000, __LINE__},  // a NaN compares as equal
        {static_cast<long>(folds_NANMIN), 0xFFC00000, __LINE__},
    };
    // The same bits can be two different longs: with a 64-bit long, 0x80000000 may be held as
    // 2147483648 or as -2147483648, and the two compare equal only after Spin().
    for (const auto& c : cons) CheckValue(Spin(static_cast<unsigned long>(c.got)) == Spin(c.chip), "CON", c.got, Spin(c.chip), c.line);

    folds_Class f{};
    // The two lists differ at every index, for example 0xFF000000 against 0xFFFFFFFF at 4, so
    // computing both forms the same way fails. A new case needs an entry in both lists and a
    // higher loop bound.
    const unsigned long folded[] = {0x00000000, 0x00000002, 0x00000000, 0x00000002, 0xFF000000};
    const unsigned long runtime[] = {0x80000000, 0xFFFFFFFF, 0x0000FFFF, 0x80000000, 0xFFFFFFFF};
    for (int i = 0; i < 5; ++i) {
        EXPECT(Spin(static_cast<unsigned long>(f.folded(i))), Spin(folded[i]));    // constant(...)
        EXPECT(Spin(static_cast<unsigned long>(f.runtime(i))), Spin(runtime[i]));  // at run time
    }
    return Summary();
}
