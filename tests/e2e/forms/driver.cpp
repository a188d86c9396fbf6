// Smaller forms of the method pass.
#include "spin.h"
#include "forms.h"
#include "check.h"

int main() {
    forms_Class& f = spin_host::New<forms_Class>();  // in the hub: its addresses are hub addresses
    // b := 300 keeps 44, w := 70000 keeps 4464, b += 250 gives 294, kept as 38
    EXPECT(f.truncations(), 38 * 100000 + 4464);
    EXPECT(f.localarray(), 3 + 9);
    EXPECT(f.barecalls(), 7 + 7 * 2);
    EXPECT(f.movingbound(), 3);          // the bound is read again after each pass
    EXPECT(f.nestedcase(1, 1), 11);
    EXPECT(f.nestedcase(1, 5), 19);
    EXPECT(f.nestedcase(2, 0), 20);
    EXPECT(f.nestedcase(3, 0), 0);
    EXPECT(f.datscalar(), 8);
    return Summary();
}
