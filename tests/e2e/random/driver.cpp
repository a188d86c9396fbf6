// ?x and x? give the Propeller's sequence: ?0 = ?1 = -805306367, ?2 = 1879048195,
// ?(-1) = -1342177280, (0)? = (1)? = -1555657445; forward from 1 the sequence is
// $D000_0001, $5100_0001, $B8D0_0001, $1101_0001 (32 steps each of the shift
// with the parity of x & $17 fed into bit 31), and x? retraces it.
#include "spin.h"
#include "dice.h"
#include "check.h"

int main() {
    dice_Class& d = spin_host::New<dice_Class>();  // in the hub: its addresses are hub addresses
    d.setseed(1);
    EXPECT(d.forward(), -805306367);
    EXPECT(d.current(), -805306367);
    EXPECT(d.forward(), Spin(0x51000001));
    EXPECT(d.forward(), Spin(0xB8D00001));
    EXPECT(d.forward(), Spin(0x11010001));
    EXPECT(d.backward(), Spin(0xB8D00001));  // back along the same values
    EXPECT(d.backward(), Spin(0x51000001));
    EXPECT(d.backward(), -805306367);
    EXPECT(d.backward(), 1);
    EXPECT(d.backward(), -1555657445);       // (1)?
    EXPECT(d.backward(), Spin(0x706DC1B6));
    EXPECT(d.forward(), -1555657445);

    d.setseed(0);
    EXPECT(d.forward(), -805306367);         // 0 is taken as 1
    d.setseed(0);
    EXPECT(d.backward(), -1555657445);
    d.setseed(2);
    EXPECT(d.forward(), 1879048195);
    d.setseed(-1);
    EXPECT(d.forward(), -1342177280);

    EXPECT(d.steps(1, 4), Spin(0x11010001));
    EXPECT(d.roundtrip(12345), 12345);
    EXPECT(d.roundtrip(-7), -7);
    EXPECT(d.inarray(), 1879048195);         // ?pool[1] stored back into pool[1]
    EXPECT(d.onbyte(), 0x01);                // the low byte of $D000_0001
    EXPECT(d.throughview(), Spin(0xE5CB972D));  // (2)?
    EXPECT(d.current(), Spin(0xE5CB972D));      // stored through the view
    d.clockseed();                           // ?cnt compiles and stores nothing
    return Summary();
}
