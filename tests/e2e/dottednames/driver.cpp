// Objects whose names hold dots: each name reaches its own file. The values are
// the chip's (the reference compiler takes "part v1.4" as part v1.4.spin).
#include "spin.h"
#include "uses.h"
#include "check.h"

int main() {
    uses_Class t{};
    EXPECT(t.versions(), 14 * 100 + 1);
    EXPECT(t.values(), 140 + 10);
    return Summary();
}
