// Loop exits from case arms.
#include "spin.h"
#include "exits.h"
#include "check.h"

int main() {
    exits_Class e{};
    DIFFERS(e.quitincase(), 10, 3);
    EXPECT(e.nextincase(), 1 + 3 + 5);
    return Summary();
}
