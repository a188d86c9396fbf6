// quit and next inside a case inside each loop form.
#include "spin.h"
#include "exits.h"
#include "check.h"

int main() {
    exits_Class e{};
    EXPECT(e.quitincase(), 3);
    EXPECT(e.nextincase(), 1 + 3 + 5);
    EXPECT(e.untilloop(), (1 + 3) * 100 + 4);        // next goes to the until test
    EXPECT(e.whilepost(), (1 + 3 + 4) * 100 + 5);
    EXPECT(e.counted(), (1 + 3 + 4 + 5) * 100 + 6);
    EXPECT(e.fromto(), (10 + 9 + 7 + 6) * 100 + 5);
    EXPECT(e.prewhile(), (1 + 2 + 4 + 5 + 6) * 100 + 7);
    // i = 2 quits the inner loop at j = 2; the outer loop ends with i = 4.
    EXPECT(e.nested(), (11 + 12 + 13 + 21 + 31 + 32 + 33) * 10 + 4);
    return Summary();
}
