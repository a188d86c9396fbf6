// Counted repeat loops: the pass counts are the chip's, recorded from the
// reference compiler and the ROM interpreter (repeat -3 and repeat $8000_0000
// quit by the limit after 1000 and 500 passes, repeat 0 runs none, repeat -1
// 777 passes until its quit).
#include "spin.h"
#include "counts.h"
#include "check.h"

int main() {
    counts_Class t{};
    EXPECT(t.passes(-3, 1000), 1000);
    EXPECT(t.passes(0, 1000), 0);
    EXPECT(t.passes(Spin(0x80000000), 500), 500);
    EXPECT(t.passes(5, 1000), 5);
    EXPECT(t.passes(1, 1000), 1);
    EXPECT(t.forever(777), 777);
    EXPECT(t.countonce(4), 4);  // the count is read once
    return Summary();
}
