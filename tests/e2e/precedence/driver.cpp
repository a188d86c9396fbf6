// Operator precedence, truth values and write-back operators: the generated C++
// groups as Spin groups, gives TRUE as -1 and stores what Spin stores.
#include "spin.h"
#include "prec.h"
#include "check.h"

int main() {
    prec_Class p{};
    EXPECT(p.shiftplus(1, 2), 17);          // 1 + (2 << 3)
    EXPECT(p.parenthesised(1, 2), 17);
    EXPECT(p.capped(60, 70), 100);          // (60 + 70) <# 100
    EXPECT(p.mulband(3, 6), 12);            // 3 * (6 & 5)
    EXPECT(p.borbymul(2, 4), 18);           // (2 | 4) * 3
    EXPECT(p.maskzero(0x100), 1);           // ($100 & $FF) == 0
    EXPECT(p.lessvalue(1, 2), -1);          // TRUE is -1
    EXPECT(p.lessvalue(2, 1), 0);
    EXPECT(p.andvalue(3, 5), -1);
    EXPECT(p.notvalue(0), -1);
    EXPECT(p.compareassign(5), -1);
    EXPECT(p.postclearvalue(7), 7);         // result gets 7, a is cleared
    EXPECT(p.prefixsignstore(0xFF), -2);    // ~a is -1 and stored into a
    EXPECT(p.bothsides(), 1000 + 4);        // four calls: and/or evaluate both sides
    return Summary();
}
