// Values of expressions worked out from Spin's rules: TRUE is -1, and/or
// evaluate both sides, write-back operators and assignments yield their values
// inside expressions, x / 0 = x // 0 = 0, NEGX / -1 = NEGX, NEGX // -1 = 0, and
// shift counts use their low 5 bits.
#include "spin.h"
#include "expr.h"
#include "check.h"

int main() {
    expr_Class& e = spin_host::New<expr_Class>();  // in the hub: its addresses are hub addresses
    EXPECT(e.lessvalue(1, 2), -1);
    EXPECT(e.lessvalue(2, 1), 0);
    EXPECT(e.truthmask(3, 2), 5);
    EXPECT(e.truthmask(2, 3), 0);
    // 1 < 2: == 0, <> -1, =< -1, => 0: 0 - 2 - 4 + 0
    EXPECT(e.truthsum(1, 2), -6);
    // 2 == 2: -1 + 0 - 4 - 8
    EXPECT(e.truthsum(2, 2), -13);
    EXPECT(e.andor(3, 5), -11);      // -1 * 10 + -1
    EXPECT(e.andor(0, 5), -1);       // 0 * 10 + -1
    EXPECT(e.andor(0, 0), 0);
    // not binds looser than +: NOT (a + (Not (a == 0)) * 10); a = 0: NOT (0 + 0) = -1
    EXPECT(e.notcase(0), -1);
    // a = -10: (Not a == 0) is not (a == 0) = -1, * 10 = -10; -10 + -10 = -20, NOT -20 = 0
    EXPECT(e.notcase(-10), 0);
    // a = 10: (Not 10 == 0) = -1; 10 - 10 = 0; NOT 0 = -1
    EXPECT(e.notcase(10), -1);
    EXPECT(e.condition(1, 2), 1);
    EXPECT(e.condition(0, 2), 0);
    EXPECT(e.condition(5, 99), 1);
    EXPECT(e.whileloop(3), 3);
    EXPECT(e.whileloop(20), 7);
    EXPECT(e.bothand(), 2);          // FALSE * 100 + two calls
    EXPECT(e.bothor(), 1002);
    EXPECT(e.bothsetsx(), -5);       // TRUE * 10 + 5
    EXPECT(e.stopcog(3), 20);        // count(2), cog cleared
    EXPECT(e.postset(5), 599);       // 6 * 100 - 1
    // ~x: x = $80 sign-extends to -128, stored: y = 872
    EXPECT(e.signext(0x80), 872 * 1000 - 128);
    EXPECT(e.signext(0x7F), 1127 * 1000 + 127);
    EXPECT(e.signextword(0x8000), -32768 + 1 - 32768);
    // x = 5: ++x 6 -> y 60; y += x++ (6, x 7) -> 66; --x 6 -> y 6066; x-- 6 (x 5) -> 66066
    EXPECT(e.incdec(5), 660665);
    EXPECT(e.randomstep(12345), -1);
    EXPECT(e.chain(), 33);
    EXPECT(e.inner(), 45);           // y 41, x 4
    // v = $1234_5678 <- 4 = $2345_6781: r = 1, v & $FFF = $781
    EXPECT(e.rotateassign(0x12345678), 1000 + 0x781);
    // x = 7: (x += 5) 12 -> y 24; x //= 4 -> 0, y 24; x >>= 1 -> 0, y 24
    EXPECT(e.opassign(7), 240);
    // x = 9: 14 * 2 = 28; 14 // 4 = 2 -> 30; 2 >> 1 = 1 -> 130; x = 1
    EXPECT(e.opassign(9), 1301);
    EXPECT(e.compareassign(3), 9 * 10 - 1);   // y = -1 + 10, x = -1
    EXPECT(e.compareassign(4), 100);          // y = 0 + 10, x = 0
    // arr[1]~ gives 7 and clears; byte[p][2]++ gives 9 and stores 10
    EXPECT(e.targets(e.bytesaddress()), 16 * 100 + 0 + 10);
    // w.byte[0]++ 2 (byte 0 becomes 3), w.byte[1]~ 1 (cleared): x 3, w $0003
    EXPECT(e.viewtarget(), 3 * 10000 + 3);
    // width := lookupz(1: 10, 20, 30) = 20: offset 1 + 4 + 20
    EXPECT(e.widthsum(1, 1), 25 * 100 + 20);
    // x = 100, y = 3: (x op= y) + 1
    const long opWant[] = {98, 301, 34, 2, 1, 104, 104, 801, 13, 13, Spin(0x8000000D), 801, 2, 101, 4, 9, 3, 1, 1, 0, 1, 0, 0, 0, 4, 104, 1, 0};
    for (long k = 0; k < 28; ++k) EXPECT(e.opvalue(k, 100, 3), opWant[k]);
    EXPECT(e.randomback(12345), -1);
    EXPECT(e.regbits(), 20);          // outa[3] was 1, then cleared
    EXPECT(e.divide(7, 2), 3);
    EXPECT(e.divide(-7, 2), -3);
    EXPECT(e.divide(7, 0), 0);
    EXPECT(e.modulo(7, 0), 0);
    EXPECT(e.modulo(-7, 2), -1);
    EXPECT(e.divide(NEGX, -1), NEGX);
    EXPECT(e.modulo(NEGX, -1), 0);
    EXPECT(e.divide(9, -1), -9);
    EXPECT(e.divassign(7, 0), 0);
    EXPECT(e.modassign(7, 0), 0);
    EXPECT(e.divassign(NEGX, -1), NEGX);
    EXPECT(e.modassign(NEGX, -1), 0);
    EXPECT(e.divconst(-9), -2 + 0);
    EXPECT(e.divgoeson(5), 1);
    EXPECT(e.shl(1, 32), 1);          // 32 & 31 = 0
    EXPECT(e.shl(1, 33), 2);
    EXPECT(e.shr(-1, -1), 1);         // count 31
    EXPECT(e.shr(8, 33), 4);
    EXPECT(e.shlassign(3, 33), 6);
    EXPECT(e.shlassign(1, 36), 16);
    EXPECT(e.shl(1, -1), NEGX);       // count 31: $8000_0000, on every host
    EXPECT(e.shlassign(1, -1), NEGX);
    return Summary();
}
