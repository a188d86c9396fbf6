// A unary "-" right before a float literal (or a float constant's name) is
// folded by the Spin compiler; before anything else it negates the bits as an
// integer. Every expected pattern is the chip's answer (the object run there by
// the reference compiler), compared as a 32-bit value.
#include "spin.h"
#include "negs.h"
#include "check.h"

static long Bits(long v) { return Spin(static_cast<unsigned long>(v)); }

int main() {
    negs_Class n{};
    const struct {
        long got;
        unsigned long chip;
        int line;
    } cases[] = {
        {n.literal(), 0xBF800000, __LINE__},        // -1.0
        {n.spaced(), 0xBF000000, __LINE__},         // - 0.5
        {n.scaled(7), 0x40000000, __LINE__},        // 7 * the bits of -2.0
        {n.exponent(), 0xC1200000, __LINE__},       // -1.0e1
        {n.parenthesised(), 0xC0800000, __LINE__},  // -(1.0): the bits negated
        {n.binary(7), 0xC0800007, __LINE__},        // 7 - the bits of 1.0
        {n.twice(), 0x40800000, __LINE__},          // - -1.0: the bits of -1.0 negated
        {n.named(), 0xBF800000, __LINE__},          // -NE, NE = 1.0: bit 31 set
        {n.namednegative(), 0xBF800000, __LINE__},  // -NA, NA = -1.0: bit 31 stays set
        {n.builtin(), 0xC0490FDB, __LINE__},        // -PI
        {n.folded(), 0xBF800000, __LINE__},         // constant(-(1.0)): a float negation
        {n.function(), 0xBFC00000, __LINE__},       // -float(3): the bits negated
        {n.absolute(), 0x40400000, __LINE__},       // ||-1.5 on the bits of -1.5
        {n.stored(), 0xC0200000, __LINE__},         // x := -2.5
        {n.entry(0), 0xBF800000, __LINE__},         // DAT -1.0
        {n.entry(1), 0xBF800000, __LINE__},         // DAT -(1.0)
        {n.entry(2), 0xBF000000, __LINE__},         // DAT - 0.5
        {n.entry(3), 0x3F800000, __LINE__},         // DAT -NA
        {n.entry(4), 0x40800000, __LINE__},         // DAT 3.0 - -1.0
        {static_cast<long>(negs_NA), 0xBF800000, __LINE__},
        {static_cast<long>(negs_NB), 0xBF800000, __LINE__},
        {static_cast<long>(negs_NE), 0x3F800000, __LINE__},
        {static_cast<long>(negs_NH), 0x40800000, __LINE__},
    };
    for (const auto& c : cases) CheckValue(Bits(c.got) == Spin(c.chip), "pattern", Bits(c.got), Spin(c.chip), c.line);
    return Summary();
}
