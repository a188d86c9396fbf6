// Targets of several tokens and operands of the method pass.
#include "spin.h"
#include "targets.h"
#include "check.h"

int main() {
    targets_Class& t = spin_host::New<targets_Class>();  // in the hub: its addresses are hub addresses
    EXPECT(t.element(2), -8);            // 10 >> 1 = 5, + 3 = 8, negated
    EXPECT(t.throughview(), 30);         // 5 + 5 = 10, ++ = 11, << 1 = 22, #> 30
    EXPECT(t.trapintoelement(3), 9);
    EXPECT(t.elementbyte(), 2);
    EXPECT(t.resultaddress(), 33);
    EXPECT(t.factorial(10), 3628800);
    EXPECT(t.addressinvar(), 20);
    EXPECT(t.nestedviews(), 77);
    EXPECT(t.byteofvar(0x1234), 0x1334);
    EXPECT(t.byteofvar(0xFF00), 0x0000);  // the byte wraps, no carry into the next
    return Summary();
}
