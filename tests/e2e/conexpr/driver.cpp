// Constant expressions as Spin computes them.
#include "spin.h"
#include "conexpr.h"
#include "check.h"

int main() {
    conexpr_Class c{};
    EXPECT(conexpr_SHIFTED, 17);
    EXPECT(c.shifted(), 17);
    EXPECT(conexpr_MASKED, 12);
    // TRUE is -1 in Spin, where a true C++ comparison would give 1.
    EXPECT(conexpr_ISLESS, -1);
    EXPECT(conexpr_THREE, 0x40400000);   // the bits of 3.0
    EXPECT(conexpr_TRUNCATED, -2);
    EXPECT(conexpr_ROUNDED, 3);
    EXPECT(conexpr_ROUNDEDDOWN, -2);
    // Elements 0 and 1 equal SHIFTED and MASKED above, 17 and 12.
    EXPECT(c.table(0), 17);
    EXPECT(c.table(1), 12);
    EXPECT(c.table(2), 18);
    return Summary();
}
