// elseifnot x is "else if x is false".
#include "spin.h"
#include "branch.h"
#include "check.h"

int main() {
    branch_Class b{};
    EXPECT(b.pick(1), 1);
    EXPECT(b.pick(0), 2);
    EXPECT(b.pick(5), 3);
    return Summary();
}
