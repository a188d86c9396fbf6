// Cogs share hub memory: each method starts a worker cog that stores a value
// and then a flag, waits for the flag, and returns what it reads after it. The
// case is compiled with -O2 like every case, and once more under ThreadSanitizer.
#include "spin.h"
#include "share.h"
#include "check.h"

int main() {
    share_Class& s = spin_host::New<share_Class>();  // in the hub: VAR is zero, as on the chip
    EXPECT(s.flag(), 42);                    // count, stored before done
    spin_host::WaitCogs();
    EXPECT(s.longview(), 42);                // through long[@done], long[@count]
    spin_host::WaitCogs();
    EXPECT(s.byteview(), 42);                // byte[@done][1] of the long store
    spin_host::WaitCogs();
    EXPECT(s.bytestore(2), 42 + 7 * 100);    // byte[p][2] := 7; flags[3] stays 0
    spin_host::WaitCogs();
    EXPECT(s.bytestore(3), 42 + 7 * 100);    // flags[0] stays 0
    spin_host::WaitCogs();
    EXPECT(s.datflag(), 42);                 // DAT dcount before dflag
    spin_host::WaitCogs();
    EXPECT(s.handoff(500), 500 * 501 / 2);   // 1 + 2 + ... + 500, each seen once
    spin_host::WaitCogs();
    // The same with wait loops that have no body.
    EXPECT(s.bareflag(), 42);
    spin_host::WaitCogs();
    EXPECT(s.bareview(), 42);
    spin_host::WaitCogs();
    EXPECT(s.baredat(), 42);
    spin_host::WaitCogs();
    EXPECT(s.barehandoff(500), 500 * 501 / 2);
    spin_host::WaitCogs();
    return Summary();
}
