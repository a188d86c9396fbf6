// Arithmetic that leaves 32 bits: the generated code gives Spin's values
// natively, with -m32 and with clang++ alike (values by hand from Spin's rules:
// + - * << wrap modulo 2^32; a literal is its 32-bit pattern).
#include "spin.h"
#include "wide.h"
#include "check.h"

int main() {
    wide_Class w{};
    EXPECT(w.addone(0x7FFFFFFF), Spin(0x80000000));        // posx + 1 = negx
    EXPECT(w.product(0x12345678, 0x9ABC), Spin(0xDA73B020));  // low 32 bits of $B00_DA73_B020
    EXPECT(w.shift(3, 30), Spin(0xC0000000));              // 3 << 30
    EXPECT(w.shift(1, 31), Spin(0x80000000));
    EXPECT(w.square(65536), 0);
    EXPECT(w.allones(), 1);                                // $FFFF_FFFF is -1
    EXPECT(w.datvalue(0), -1);
    EXPECT(w.datvalue(1), Spin(0x80000000));
    EXPECT(w.wrapped(0x7FFFFFFF), Spin(0x80000000));
    EXPECT(w.shiftone(31), Spin(0x80000000));
    EXPECT(w.shiftone(30), 0x40000000);
    EXPECT(w.addone(-1), 0);
    EXPECT(w.signbit(), -1);                               // $8000_0000 < 0 is TRUE
    EXPECT(w.third(Spin(0x80000001)), -715827882);         // $8000_0001 / 3
    EXPECT(w.quarter(Spin(0xFFFFFFF9)), -3);               // $FFFF_FFF9 // 4: -7 // 4
    EXPECT(w.literals(), -715827882 - 3);
    EXPECT(w.decimal(), -1);                               // 4_000_000_000 is $EE6B_2800
    EXPECT(w.negated(Spin(0x80000000)), Spin(0x80000000)); // -negx = negx
    return Summary();
}
