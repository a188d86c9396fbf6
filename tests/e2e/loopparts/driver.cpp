// The start, bound and step of repeat-from headers, repeat counts, the
// arguments of trapped calls and case label values, with operators of
// different ranks: values worked out by hand from Spin's ranks and arithmetic.
#include "spin.h"
#include "loopparts.h"
#include "check.h"

int main() {
    loopparts_Class t{};
    // from $23 & $F + 1 = 4 to 20 - (1 << 2) = 16 step (1 << 1) + 1 = 3:
    // 4, 7, 10, 13, 16 (sum 50), i ends at 19.
    EXPECT(t.fromparts(20, 0x23, 1), 5019);
    EXPECT(t.count(), 5);
    // b - 2 after each pass: bounds 6, 4, 2; i = 0, 1, 2, then 3.
    EXPECT(t.shrinking(), 3);
    EXPECT(t.count(), 3);
    // steps s + 2 = 3, 4, 5, 6, 7: i = 0, 3, 7, 12, 18, then 25.
    EXPECT(t.growingstep(), 25);
    EXPECT(t.count(), 5);
    // 12 / 0 = 0: from 3 down to 0, i ends at -1.
    EXPECT(t.divbound(0), -1);
    EXPECT(t.count(), 4);
    EXPECT(t.divbound(3), 5);  // 3 to 4
    EXPECT(t.count(), 2);
    // Shift counts take their low 5 bits: 1 << 33 = 2, 1 << 32 = 1, 1 << -1 = NEGX.
    EXPECT(t.shiftstep(33), 10);
    EXPECT(t.count(), 5);
    EXPECT(t.shiftstep(32), 10);
    EXPECT(t.count(), 10);
    EXPECT(t.shiftstep(-1), Spin(0x80000000));
    EXPECT(t.count(), 1);
    // TRUE is -1: from -1 to 2.
    EXPECT(t.truestart(1), 3);
    EXPECT(t.count(), 4);
    EXPECT(t.truestart(0), 3);
    EXPECT(t.count(), 3);
    // repeat $23 & $F + 1 = 4 times; repeat 12 / 0 = 0 times, 12 / 4 = 3 times.
    EXPECT(t.counted(0x23, 0), 4);
    EXPECT(t.counted(0x23, 4), 304);
    // \pick((3 << 1) + 1, (5 & 1) == 1) stores 7 * 1000 - 1; pick(3 - (2 << 1), 5 // 2 + 10)
    // aborts with 11.
    EXPECT(t.traps(3, 5), 11);
    EXPECT(t.gotten(), 6999);
    // pick(0 & $F + 1, 3 // 0) = pick(1, 0).
    EXPECT(t.trapdivide(3, 0), 1000);
    EXPECT(t.trapdivide(3, 5), 6003);
    // Labels 8 and 4 + (3 << 2) = 16; (3 & 1) + 40 = 41; 50..(4 << 4) + 1 = 65.
    EXPECT(t.labels(8), 1);
    EXPECT(t.labels(16), 1);
    EXPECT(t.labels(28), 0);
    EXPECT(t.labels(41), 2);
    EXPECT(t.labels(65), 3);
    EXPECT(t.labels(100), 0);
    // Labels m + (1 << 2); 100 / m and 12; 2..(m == 1).
    EXPECT(t.chainlabels(6, 2), 1);
    EXPECT(t.chainlabels(12, 2), 2);
    EXPECT(t.chainlabels(0, 0), 2);  // 100 / 0 = 0
    EXPECT(t.chainlabels(-1, 1), 3);  // 2..-1
    EXPECT(t.chainlabels(1, 2), 3);   // 2..0
    EXPECT(t.chainlabels(3, 1), 0);
    return Summary();
}
