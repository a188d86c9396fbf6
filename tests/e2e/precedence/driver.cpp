// Documented differences between Spin and the generated C++: operator
// precedence, truth values, and operators whose side effect the translation
// does not reproduce. Each DIFFERS states what the C++ computes and what Spin
// computes; an EXPECT shows the parenthesised form that is right.
#include "spin.h"
#include "prec.h"
#include "check.h"

int main() {
    prec_Class p{};
    DIFFERS(p.shiftplus(1, 2), 24, 17);     // C++: (1 + 2) << 3
    EXPECT(p.parenthesised(1, 2), 17);
    DIFFERS(p.capped(60, 70), 130, 100);   // C++: a + LIM_MAX(b, 100)
    DIFFERS(p.mulband(3, 6), 0, 12);        // C++: (3 * 6) & 5
    DIFFERS(p.borbymul(2, 4), 14, 18);      // C++: 2 | (4 * 3)
    DIFFERS(p.maskzero(0x100), 0, 1);       // C++: x & (0xFF == 0)
    DIFFERS(p.lessvalue(1, 2), 1, -1);      // a comparison is 1 in C++, TRUE is -1
    EXPECT(p.lessvalue(2, 1), 0);
    DIFFERS(p.andvalue(3, 5), 1, -1);
    DIFFERS(p.notvalue(0), 1, -1);
    DIFFERS(p.compareassign(5), 1, -1);
    DIFFERS(p.postclearvalue(7), 0, 7);     // C++: result = a = 0
    DIFFERS(p.prefixsignstore(0xFF), -1 + 0xFF, -2);
    DIFFERS(p.bothsides(), 1000 + 2, 1000 + 4);  // C++ && and || short-circuit
    return Summary();
}
