// Two objects sharing a child: the program includes the top object's header
// alone, and every header it pulls in stands on its own.
#include "top.h"
#include "check.h"

int main() {
    top_Class t{};
    // a: 2*3 + 1 = 7; b: 2*3 + 100 = 106; a again: 6 + 1*3 = 9, + 1 = 10
    EXPECT(t.both(2), 7 + 106 + 10);
    EXPECT(tally_STEP, 3);
    return Summary();
}
