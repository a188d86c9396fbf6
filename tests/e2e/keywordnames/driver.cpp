// A constant named STEP: outside a repeat-from header "step" is a name, so
// "x += STEP" adds the constant.
#include "spin.h"
#include "words.h"
#include "check.h"

int main() {
    words_Class w{};
    EXPECT(w.bump(5), 7);
    EXPECT(words_STEP, 2);
    return Summary();
}
