// Loops, conditionals and case statements against Spin's results.
#include "spin.h"
#include "flow.h"
#include "check.h"

int main() {
    flow_Class f{};
    EXPECT(f.plainquit(), 5);
    EXPECT(f.counted(4), 8);
    EXPECT(f.counted(0), 0);            // repeat 0 makes no pass
    EXPECT(f.whileloop(), 12);
    EXPECT(f.untilloop(), 12);
    EXPECT(f.posttestwhile(5), 6);      // the test at the end: one pass at least
    EXPECT(f.posttestwhile(-3), 0);
    EXPECT(f.posttestuntil(), 8);
    EXPECT(f.fromup(), 5500 + 11);      // the variable ends past the bound
    EXPECT(f.fromdown(), 5500 + 0);
    EXPECT(f.fromstep(), 2200 + 13);    // 1 4 7 10
    EXPECT(f.fromdownstep(), 0 - 15);   // 10 5 0 -5 -10, ends at -15
    EXPECT(f.negativestep(), 100 + 0);  // a negative step leaves after one pass
    EXPECT(f.fromnext(), 25);
    EXPECT(f.countednext(4), 1 + 3 + 4);
    EXPECT(f.nested(), 6);
    EXPECT(f.membervar(), 1800 + 8);
    EXPECT(f.bytevar(), 6000 + 0);      // the byte variable wraps to 0
    EXPECT(f.earlyreturn(50), 8);
    EXPECT(f.earlyreturn(20000), -1);
    EXPECT(f.classify(-5), -1);
    EXPECT(f.classify(0), 0);
    EXPECT(f.classify(3), 1);
    EXPECT(f.classify(30), 2);
    EXPECT(f.negative(-1), 1);
    EXPECT(f.negative(0), 0);
    EXPECT(f.pick(1), 11);
    EXPECT(f.pick(2), 20);
    EXPECT(f.pick(7), 70);              // a constant and a constant expression
    EXPECT(f.pick(8), 80);
    EXPECT(f.pick(3), -1);
    EXPECT(f.caseinloop(), 1 + 10 + 100 + 10);
    return Summary();
}
