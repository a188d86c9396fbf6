// Spin names that the C library defines as macros (EOF, NULL) compile as names.
#include "spin.h"
#include "files.h"
#include "check.h"

int main() {
    files_Class f{};
    EXPECT(f.store(0), 44);    // 300 stored into a byte: 300 & $FF
    EXPECT(f.store(-44), 0);   // 256 & $FF
    EXPECT(f.store(-300), 0);
    EXPECT(f.step(4), 5);
    EXPECT(f.marker(), 300);   // the DAT long holds the constant EOF
    return Summary();
}
