// @@x is the absolute address of the object-relative address x. DAT address
// elements are absolute already on a host, so @@table[i] is the address the
// table holds: ser.str(@@table[i]) reads the string.
#include "spin.h"
#include "sink.h"
#include "menu.h"
#include "check.h"

int main() {
    menu_Class& m = spin_host::New<menu_Class>();  // in the hub: its addresses are hub addresses
    EXPECT(m.show(0), 3);      // "one"
    EXPECT(m.letter(0), 'o');
    EXPECT(m.letter(2), 'e');
    EXPECT(m.show(2), 5);      // "three"
    EXPECT(m.letter(0), 't');
    EXPECT(m.letter(4), 'e');
    EXPECT(m.show(1), 3);
    EXPECT(m.letter(1), 'w');
    EXPECT(m.size(2), 5);
    EXPECT(m.address(2), m.third());
    return Summary();
}
