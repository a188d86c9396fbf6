// A comment never changes the code: comments ending in a line splice (a
// backslash, blanks after one, "??/") or holding "*/" or "/*" leave every
// statement after them in place. The values are the chip's (the object run
// there by the reference compiler).
#include "spin.h"
#include "splices.h"
#include "check.h"

int main() {
    splices_Class s{};
    EXPECT(s.quoted(), 111111);
    EXPECT(s.braces(), 111011);  // the "r += 100" inside the block comment is text
    EXPECT(s.declared(), 127);
    return Summary();
}
