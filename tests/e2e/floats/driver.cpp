// Floats are 32-bit patterns, as on the chip: CON floats, DAT floats, method
// literals and constant(...) handed to float routines written in Spin. The
// expected patterns are the IEEE-754 single-precision bits of the results,
// compared as 32-bit values (a pattern with bit 31 set is positive in a 64-bit
// long).
#include "spin.h"
#include "fmath.h"
#include "calc.h"
#include "check.h"

static long Bits(long v) { return Spin(static_cast<unsigned long>(v)); }

int main() {
    EXPECT(calc_RATE, 0x40200000);                 // 2.5
    EXPECT(calc_HALF, 0x3F000000);                 // 0.5
    EXPECT(calc_GAIN, 0x40A00000);                 // 5.0, folded
    EXPECT(calc_UNIT, 0x3F800000);                 // a float comparison: 1.0

    calc_Class c{};
    EXPECT(Bits(c.sum()), 0x40800000);             // 2.5 + 1.5 = 4.0
    EXPECT(Bits(c.difference()), Spin(0xBFC00000));  // 0.5 + -2.0 = -1.5
    EXPECT(Bits(c.cancel()), 0);                   // 1.5 + -1.5 = 0
    EXPECT(Bits(c.smaller()), 0x3E800000);         // 1.5 + -1.25 = 0.25
    EXPECT(Bits(c.product()), 0x40700000);         // 2.5 * 1.5 = 3.75
    EXPECT(Bits(c.negproduct()), Spin(0xBFA00000));  // 5.0 * -0.25 = -1.25
    EXPECT(Bits(c.chain()), 0x40400000);           // 1.5 * 1.5 + 0.75 = 3.0
    EXPECT(Bits(c.fromint()), 0x40000000);         // float(4) * 0.5 = 2.0
    EXPECT(Bits(c.zero()), 0x40200000);            // 0.0 + 2.5
    EXPECT(c.unit(), 0x3F800000);
    EXPECT(c.literal(), 0x3FC00000);               // y := 1.5 stores the bits
    EXPECT(c.counts(), 50 + 3 - 2);                // trunc(50.0), round(2.5), trunc(-2.7)

    fmath_Class m{};
    EXPECT(Bits(m.fadd(0x40400000, Spin(0xBF000000))), 0x40200000);  // 3.0 + -0.5 = 2.5
    EXPECT(Bits(m.fmul(0x40400000, 0x40400000)), 0x41100000);       // 3.0 * 3.0 = 9.0
    EXPECT(Bits(m.fmul(Spin(0xC0000000), Spin(0xC0000000))), 0x40800000);  // -2 * -2 = 4
    return Summary();
}
