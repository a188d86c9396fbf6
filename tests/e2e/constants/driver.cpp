// Constants in the object's header and in its methods.
#include "spin.h"
#include "consts.h"
#include "check.h"

int main() {
    consts_Class c{};
    EXPECT(c.sum(), 1000 + 0xFFFF + 10 + 27 + 65 - 1 + 3);
    EXPECT(consts_DEC_VALUE, 1000);
    EXPECT(consts_HEX_VALUE, 0xFFFF);
    EXPECT(consts_BIN_VALUE, 10);
    EXPECT(consts_QUAD_VALUE, 27);
    EXPECT(consts_CHAR_VALUE, 'A');
    EXPECT(consts_NEGATIVE, -1);
    EXPECT(consts_FORWARD, 3);
    EXPECT(sizeof(consts_Class), 8);     // byte buf[SIZE]
    EXPECT(c.fill(), 7);
    // A float literal stores the bits of the 32-bit float, as in Spin.
    EXPECT(c.floatbits(), 0x3FC00000);
    EXPECT(c.notstatement(0), -1);       // not x as a statement stores TRUE (-1), as on the chip
    return Summary();
}
