// The host layer through translated code: a cog started with cognew runs a
// method that waits with waitcnt; cnt advances by at least the ticks waited for.
#include "spin.h"
#include "cogs.h"
#include "check.h"

int main() {
    cogs_Class& c = spin_host::New<cogs_Class>();  // in the hub: its addresses are hub addresses
    const long ms = 20;
    const long ticks = 80000000 / 1000 * ms;  // clkfreq is 80 MHz
    EXPECT(c.me(), 0);                        // the host program is cog 0
    EXPECT(c.start(ms), 1);                   // the lowest free cog
    spin_host::WaitCogs();
    EXPECT(c.workercog(), 1);
    AT_LEAST(c.elapsed(), ticks);             // waitcnt waited, cnt advanced
    AT_LEAST(c.pause(ms), ticks);             // and on cog 0
    EXPECT(c.pins(), 0xAD);                   // $A5 with bit 3 set
    EXPECT(c.reversedfield(), 0x80);          // bit 0 is the field's top bit
    EXPECT(c.bit(33), 2);                     // a bit index is taken mod 32
    EXPECT(c.bit(-1), Spin(0x80000000));
    EXPECT(c.locks(), -10);
    // cognew gives cogs 1 to 7, then -1 when all seven are busy (+ 1 each)
    EXPECT(c.startall(), 23456780);
    spin_host::SetInputs(1);                  // the waiting cogs go on and end
    spin_host::WaitCogs();
    spin_host::SetInputs(0);
    EXPECT(c.startat(5), 5);                  // coginit takes the cog asked for
    c.stop(5);                                // and cogstop ends its wait
    spin_host::WaitCogs();
    EXPECT(c.startall(), 23456780);           // so every cog is free again
    spin_host::SetInputs(1);
    spin_host::WaitCogs();                   // FALSE, TRUE, then FALSE after lockclr
    return Summary();
}
