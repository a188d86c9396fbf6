// string("..."), "c" and strsize/strcomp.
#include "spin.h"
#include "text.h"
#include "check.h"

int main() {
    text_Class& t = spin_host::New<text_Class>();  // in the hub: its addresses are hub addresses
    EXPECT(t.length(), 5);
    EXPECT(t.codes(), 40000 + 1300 + 10);
    EXPECT(t.same(), -1);
    EXPECT(t.different(), 0);
    EXPECT(t.character(), 65);
    EXPECT(t.nth(0), 's');
    EXPECT(t.nth(3), 'n');
    EXPECT(t.nth(4), 0);
    EXPECT(t.copied(), 3000 + 'z');
    EXPECT(t.quoted(), 3);                 // a backslash is a character of its own
    EXPECT(t.comparecopy(), -1);
    return Summary();
}
