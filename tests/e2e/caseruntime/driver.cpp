// case with run-time and overlapping labels.
#include "spin.h"
#include "runcase.h"
#include "check.h"

int main() {
    runcase_Class r{};
    EXPECT(r.pick(3, 3), 1);
    EXPECT(r.pick(3, 4), 2);
    // menu gives the arm's number * 100 + the calls of the case value: one.
    EXPECT(r.menu(6, 3, 0), 101);    // k * 2
    EXPECT(r.menu(2, 5, 15), 201);   // digits - 13
    EXPECT(r.menu(3, 0, 0), 301);    // 1..5 comes before 3
    EXPECT(r.menu(8, 0, 0), 501);    // 9..7 runs downward
    EXPECT(r.menu(-1, 0, 0), 501);
    EXPECT(r.menu(65, 0, 0), 601);   // "A"
    EXPECT(r.menu(100, 0, 0), 701);  // other
    // quit in the chain leaves the loop at i = 4, next skipped 2.
    EXPECT(r.firstrun(5), (1 + 3) * 100 + 4);
    return Summary();
}
