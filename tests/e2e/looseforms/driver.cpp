// Loosely written forms. The values are the chip's, recorded with the reference
// compiler and the ROM interpreter (the trap of bytefill, which the reference
// compiler does not take, as bytefill alone); the second flip and the ends of
// the character range are worked out by hand.
#include "spin.h"
#include "forms.h"
#include "check.h"

int main() {
    forms_Class& t = spin_host::New<forms_Class>();  // in the hub: its addresses are hub addresses
    EXPECT(t.divided(100), 14);  // t / = 7
    EXPECT(t.flipped(5), 6);     // 5 ^ 1 = 4, 4 ^ 2 = 6
    EXPECT(t.limited(6), 9);
    EXPECT(t.bumped(), 20);      // both calls reach element 0
    EXPECT(t.viewoffset(2), 12);
    EXPECT(t.byteoffset(), 1);
    EXPECT(t.picked(1), 64);
    EXPECT(t.picked(2), 128);
    EXPECT(t.printable('"'), 0);
    EXPECT(t.printable('#'), 1);
    EXPECT(t.printable('$'), 1);
    EXPECT(t.printable('~'), 1);
    EXPECT(t.printable(127), 0);
    EXPECT(t.filled(), 14);
    return Summary();
}
