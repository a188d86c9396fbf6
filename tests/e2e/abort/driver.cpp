// abort unwinds up to the trap; the trap yields the abort value, or the
// call's result when nothing aborted.
#include "spin.h"
#include "trap.h"
#include "check.h"

int main() {
    trap_Class t{};
    EXPECT(t.unwinds(), 42);       // through four calls
    EXPECT(t.noabort(), 42);
    EXPECT(t.statementtrap(), 9);
    EXPECT(t.bareabort(), 77);     // a bare abort passes result
    EXPECT(t.namedabort(), 13);    // or the declared return name
    EXPECT(t.intomember(), -6);
    EXPECT(t.aftertrap(), 38);
    return Summary();
}
