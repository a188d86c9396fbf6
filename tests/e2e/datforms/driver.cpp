// DAT data as Spin lays it out: a size override applies to every later item of
// its line, a float is its bit pattern, and addresses of labels are data.
#include "spin.h"
#include "datforms.h"
#include "check.h"

int main() {
    datforms_Class& d = spin_host::New<datforms_Class>();  // in the hub: its addresses are hub addresses
    EXPECT(d.item(0), 0xAA);
    EXPECT(d.item(1), 0xBB);     // word $CCBB, low byte first
    EXPECT(d.item(2), 0xCC);
    EXPECT(d.item(3), 0xDD);     // $DD is a word too
    EXPECT(d.item(4), 0x00);
    EXPECT(d.floatbits(), 0x3FC00000);
    EXPECT(d.throughlink(1), 0xBB);
    EXPECT(d.forward(), 99);     // a label further down
    return Summary();
}
