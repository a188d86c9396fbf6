// lookup and lookdown whose value is written against a string or a number
// after the colon.
#include "spin.h"
#include "keys.h"
#include "check.h"

int main() {
    keys_Class k{};
    EXPECT(k.key(0), '1');  // lookupz is 0-based
    EXPECT(k.key(3), 'A');
    EXPECT(k.key(4), 0);    // out of range
    EXPECT(k.digit('7'), 7);
    EXPECT(k.digit('x'), -1);
    EXPECT(k.place('c'), 3);  // a string in the list is its characters, 1-based
    EXPECT(k.place('x'), 4);
    EXPECT(k.place('d'), 0);
    EXPECT(k.index_(3), 1);   // lookdown(3: 3, 4, 6) = 1, lookupz(3: 10, 20) = 0
    EXPECT(k.index_(1), 20);  // 0 + 20
    EXPECT(k.index_(0), 10);
    EXPECT(k.index_(6), 3);
    return Summary();
}
