// Every operator of the translated object against the values Spin gives.
#include "spin.h"
#include "ops.h"
#include "check.h"

int main() {
    // The braces zero the object's variables before the first call.
    ops_Class o{};
    EXPECT(o.add(7, -10), -3);
    EXPECT(o.sub(5, 9), -4);
    EXPECT(o.mul(-6, 7), -42);
    EXPECT(o.divide(7, 2), 3);
    EXPECT(o.divide(-7, 2), -3);      // truncates toward zero
    EXPECT(o.modulo(-7, 2), -1);      // the sign of the dividend
    EXPECT(o.modulo(7, -3), 1);
    // The result is the upper half of the signed 64-bit product: -1 * 1 is all ones there, and
    // 65536 * 65536 = 2^32 leaves 1.
    EXPECT(o.mulhigh(-1, 1), -1);
    EXPECT(o.mulhigh(65536, 65536), 1);
    EXPECT(o.mulhigh(-2, Spin(0x40000000)), -1);
    EXPECT(o.shiftleft(3, 2), 12);
    // The shift brings in zeros, so a count of 31 leaves just the top bit of $FFFF_FFFF.
    EXPECT(o.shiftright(-1, -1), 1);  // counts use their low 5 bits
    EXPECT(o.shiftright(Spin(0x80000000), 31), 1);
    EXPECT(o.shiftright(256, 4), 16);
    EXPECT(o.shiftarith(-8, 1), -4);
    EXPECT(o.shiftarith(Spin(0x80000000), 31), -1);
    EXPECT(o.rotright(1, 1), Spin(0x80000000));
    EXPECT(o.rotleft(Spin(0x80000000), 1), 1);
    EXPECT(o.rotleft(0x12345678, 8), 0x34567812);
    // A count of 0 reverses all 32 bits, so bit 0 lands in bit 31; %1011 over 4 bits gives %1101,
    // and 33 counts as 1.
    EXPECT(o.reverse(1, 0), Spin(0x80000000));
    EXPECT(o.reverse(0xB, 4), 0xD);
    EXPECT(o.reverse(1, 33), 1);
    EXPECT(o.andbits(0xF0F0, 0xFF00), 0xF000);
    EXPECT(o.orbits(0xF0, 0x0F), 0xFF);
    EXPECT(o.xorbits(0xFF, 0x0F), 0xF0);
    EXPECT(o.limitmin(-5, 0), 0);
    EXPECT(o.limitmin(5, 0), 5);
    EXPECT(o.limitmax(5, 3), 3);
    // An unsigned comparison would take -1 as the largest value and give 1.
    EXPECT(o.limitmax(-1, 1), -1);
    EXPECT(o.clamp(-7), 0);
    EXPECT(o.clamp(50), 50);
    EXPECT(o.clamp(170), 100);
    EXPECT(o.negate(5), -5);
    EXPECT(o.bitnot(0), -1);
    EXPECT(o.bitnot(0xFF), -256);
    EXPECT(o.absolute(-5), 5);
    // +2^31 does not fit in 32 signed bits, so the value stays as it is.
    EXPECT(o.absolute(Spin(0x80000000)), Spin(0x80000000));
    EXPECT(o.squareroot(17), 4);
    EXPECT(o.squareroot(-1), 65535);  // taken as unsigned
    EXPECT(o.squareroot(Spin(0x80000000)), 46340);
    EXPECT(o.decode(5), 32);
    // The bit number wraps too: 32 & 31 = 0, and 1 << 0 = 1.
    EXPECT(o.decode(32), 1);
    EXPECT(o.decode(-1), Spin(0x80000000));
    EXPECT(o.encode(0), 0);
    EXPECT(o.encode(1), 1);
    // The highest set bit is bit 8, and encode gives its position plus one, which keeps 0 for no
    // bit set.
    EXPECT(o.encode(256), 9);
    EXPECT(o.encode(-1), 32);
    EXPECT(o.signbyte(0x80), -128);
    // Bit 8 is dropped and bit 7 is clear, so $7F remains.
    EXPECT(o.signbyte(0x17F), 127);
    EXPECT(o.signword(0x8000), -32768);
    EXPECT(o.signword(0x17FFF), 32767);
    // Each true comparison adds its own weight: < 1, > 2, == 4, <> 8, =< 16, => 32.
    EXPECT(o.compare(1, 2), 1 + 8 + 16);
    EXPECT(o.compare(2, 1), 2 + 8 + 32);
    EXPECT(o.compare(-3, -3), 4 + 16 + 32);
    EXPECT(o.compare(-1, 1), 1 + 8 + 16);  // comparisons are signed
    // AND adds 1, OR adds 2 and NOT of the first operand adds 4.
    EXPECT(o.logic(0, 0), 4);
    EXPECT(o.logic(3, 0), 2);
    EXPECT(o.logic(3, 5), 3);
    EXPECT(o.logic(0, 5), 2 + 4);
    // before := a++ (5), ++a (7), before := a-- (7), --a (5)
    EXPECT(o.increments(5), 5000 + 700 + 70 + 5);
    EXPECT(o.postclear(9), 0);
    EXPECT(o.postset(9), -1);
    // a = 16: -16, !16 = -17, 16, 4, |<16 = 65536, >|16 = 5, ~16 = 16
    EXPECT(o.unarystatements(16), -16 - 17 + 16 + 4 + 65536 + 5 + 16);
    EXPECT(o.wordextend(0xFFFF), -1);
    // 13, 12, 60 / 7 = 8, 8 // 5 = 3 and 3 << 4 = 48
    EXPECT(o.assignments(), 13120848);
    // 48 >> 1 = 24, ~> 2 = 6, | $100 = 262; & $FF = 6, ^ 3 = 5;
    // #> 10 = 10, <# 7 = 7; 7 ** $4000_0000 = 1 (7 * 2^30 >> 32)
    EXPECT(o.assignments2(), ((262 * 10 + 5) * 10 + 7) * 10 + 1);
    // 1 -> 1 = $8000_0000; <- 1 = 1, >< 4 = 8; |< 4 = 16; >| 16 = 5; 5 - -2 = 7
    EXPECT(o.assignments3(), Spin(0x80000000) + 8 + 16 + 5 + 7);
    EXPECT(o.literals(), 255 + 10 + 27 + 65 + 1000 + 12 + 3);
    EXPECT(o.charvalue(), 66);
    return Summary();
}
