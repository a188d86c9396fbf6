// A constant named STEP: the statement "x += STEP" is not written, so the
// method returns its argument unchanged.
#include "spin.h"
#include "words.h"
#include "check.h"

int main() {
    words_Class w{};
    DIFFERS(w.bump(5), 5, 7);
    EXPECT(words_STEP, 2);
    return Summary();
}
