// One object, two results: with a 32-bit long (g++ -m32) the generated code
// gives Spin's values; with a 64-bit long the results that leave 32 bits do not
// wrap until a runtime operator takes their low 32 bits.
#include "spin.h"
#include "wide.h"
#include "check.h"

int main() {
    wide_Class w{};
    if (LONG32) {
        EXPECT(w.addone(0x7FFFFFFF), Spin(0x80000000));
        EXPECT(w.shift(1, 31), Spin(0x80000000));
        EXPECT(w.square(65536), 0);
        EXPECT(w.allones(), 1);
        EXPECT(w.datvalue(0), -1);
        EXPECT(w.datvalue(1), Spin(0x80000000));
    } else {
        DIFFERS(w.addone(0x7FFFFFFF), 0x80000000L, Spin(0x80000000));
        DIFFERS(w.shift(1, 31), 0x80000000L, Spin(0x80000000));
        DIFFERS(w.square(65536), 0x100000000L, 0);
        DIFFERS(w.allones(), 0, 1);
        DIFFERS(w.datvalue(0), 0xFFFFFFFFL, -1);
        DIFFERS(w.datvalue(1), 0x80000000L, Spin(0x80000000));
    }
    EXPECT(w.wrapped(0x7FFFFFFF), Spin(0x80000000));
    EXPECT(w.shiftone(31), Spin(0x80000000));
    EXPECT(w.addone(-1), 0);
    EXPECT(w.shiftone(30), 0x40000000);
    std::printf("long is %d bits\n", static_cast<int>(sizeof(long) * 8));
    return Summary();
}
