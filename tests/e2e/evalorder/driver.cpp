// Operands and arguments evaluated left to right, with values worked out by
// hand from Spin's rules: x + x++ with x = 1 is 2, x++ + x is 3,
// y := (x := 4) * 10 + x is 44, f(x++, x++) with x = 5 passes 5, 6. An
// assignment computes its value first, then its target (arr[i++] := i with
// i = 1 stores 1 into arr[1]).
#include "spin.h"
#include "order.h"
#include "check.h"

int main() {
    order_Class& o = spin_host::New<order_Class>();  // in the hub: its addresses are hub addresses
    EXPECT(o.plusafter(1), 2);
    EXPECT(o.afterplus(1), 3);
    EXPECT(o.assignfirst(), 44);
    EXPECT(o.twoargs(5), 506);        // f(5, 6)
    EXPECT(o.twocalls(), -17);        // h(1) = 1, h(2) = 3: -2 * 10 + g (3)
    EXPECT(o.indexwrite(1), 102);     // arr[1] = 1, i = 2
    EXPECT(o.shiftindex(1), 42);      // value i (1) first, then arr[1] (i = 2): 8 >> 1
    EXPECT(o.compoundarg(1), 303);    // x += 2 gives 3, then x is 3
    EXPECT(o.compoundsecond(2), 207); // 2, then x += 5 gives 7
    // ?1 = -805306367 is stored in x; x? steps it back to 1
    EXPECT(o.randomtwice(1), -805306367 + 1);
    EXPECT(o.rotate(1), Spin(0x80000000));  // 1 -> 1 is $8000_0000
    EXPECT(o.sametruth(1), 5);        // 1 == 1 is TRUE, & 5
    EXPECT(o.modulo(7), 7);           // 7 // 8
    EXPECT(o.callfirst(), 11);        // bump(5) gives 5 and g = 6: 5 + 6
    EXPECT(o.readfirst(), 6);         // g (1) + bump(5)
    EXPECT(o.callarg(), 101);         // f(bump(1), g) passes 1, 1
    EXPECT(o.viewread(), 10);         // long[@v] reads 5, then v++ gives 5
    EXPECT(o.hubvar(), 34);           // g++ gives 3, then g is 4
    EXPECT(o.outreg(), 56);        // outa++ gives 5, then outa is 6
    EXPECT(o.kept(3, 4), 11);
    return Summary();
}
