// A "{{" doc comment ends at its first "}}", whatever braces it holds: the code
// after it is code.
#include "spin.h"
#include "timer.h"
#include "check.h"

int main() {
    timer_Class t{};
    EXPECT(t.scaled(3), 33);  // TICKS = 10 + 1: the doc comment between ends at "}}"
    EXPECT(t.twice(4), 8);
    return Summary();
}
