// A UTF-16LE source with CR-only line ends and comments in its methods
// translates to the same C++ as its 8-bit form would.
#include "spin.h"
#include "utf16.h"
#include "check.h"

int main() {
    utf16_Class u{};
    EXPECT(u.answer(2), 42);
    EXPECT(u.letter(), 'B');
    EXPECT(utf16_BASE, 40);
    return Summary();
}
