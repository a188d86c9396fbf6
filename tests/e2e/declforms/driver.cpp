// CON enumerations, object arrays, keyword names and DAT forms.
#include "spin.h"
#include "led.h"
#include "decls.h"
#include "check.h"

int main() {
    decls_Class& d = spin_host::New<decls_Class>();  // in the hub: its addresses are hub addresses
    EXPECT(d.colors(), 0 + 10 + 200);
    EXPECT(decls_TEN, 10);
    EXPECT(decls_SKIP, 11);
    EXPECT(decls_THIRTEEN, 14);         // SKIP[3] takes three values
    EXPECT(decls_ONE + decls_TWO, 3);   // two definitions on one line
    EXPECT(decls_FIVE, 5);
    EXPECT(decls_TWENTY, 20);           // #20 restarts the count
    EXPECT(decls_TWENTYONE, 21);
    EXPECT(decls_ZERO, 0);              // a new CON block counts from 0
    EXPECT(decls_NINE, 9);
    EXPECT(decls_ONEAGAIN, 1);          // a definition does not move the count
    EXPECT(d.new_(5), 5);               // C++ keywords get a trailing _
    EXPECT(d.elements(), 12);           // each element has its own VAR
    EXPECT(d.repeated(0), 1);
    EXPECT(d.repeated(3), 7);           // 1[3] is three elements
    EXPECT(d.expression(0), 2);
    EXPECT(d.expression(1), 16);
    EXPECT(d.expression(2), -2);
    EXPECT(d.entryaddress(), 1);        // an assembly label has an address
    EXPECT(d.startassembly(), 1);       // the entry code runs in an emulated cog, the lowest free
    return Summary();
}
