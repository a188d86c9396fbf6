// Brace comments around and inside code leave the code as if they were not there.
#include "spin.h"
#include "notes.h"
#include "check.h"

int main() {
    notes_Class n{};
    EXPECT(n.sum(2, 3), 6);
    EXPECT(n.joined(5), 15);
    EXPECT(n.nested(), 6);
    EXPECT(n.frequency(), 62);
    EXPECT(notes_HERTZ, 50);
    return Summary();
}
