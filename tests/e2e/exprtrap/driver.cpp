// The abort trap in an expression yields the abort value or the call's
// result, and gives the enclosing trap back when it is done.
#include "spin.h"
#include "exprtrap.h"
#include "check.h"

int main() {
    exprtrap_Class t{};
    EXPECT(t.incondition(-3), 1);
    EXPECT(t.incondition(3), 0);
    EXPECT(t.inexpression(), 50 + 7);
    EXPECT(t.restores(), 2);   // fail(2) reaches the trap in restores
    return Summary();
}
