// In Spin, fail(2) in middle aborts to the trap in outer, which gets 2. In the
// generated code the abort jumps back to middle's own trap (x := \fail(1)),
// which takes 2 and runs middle's statements again, until calls reaches 3.
#include "spin.h"
#include "nest.h"
#include "check.h"

int main() {
    nest_Class n{};
    DIFFERS(n.outer(), 2 * 100 + 3, 2);
    return Summary();
}
