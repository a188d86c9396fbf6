// chipver: the P8X32A's version number, 1, in a test and as a value.
#include "spin.h"
#include "chip.h"
#include "check.h"

int main() {
    chip_Class c{};
    EXPECT(c.check(), -1);  // chipver == 1 is TRUE, and the abort is not reached
    EXPECT(c.version(), 1);
    return Summary();
}
