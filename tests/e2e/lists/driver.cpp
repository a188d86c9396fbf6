// Case lists and ranges, lookups and the random operators.
#include "spin.h"
#include "lists.h"
#include "check.h"

int main() {
    lists_Class l{};
    EXPECT(l.kind(3), 1);
    EXPECT(l.kind(5), 1);
    EXPECT(l.kind(4), 9);
    EXPECT(l.kind(6), 2);
    EXPECT(l.kind(9), 2);
    EXPECT(l.kind(11), 3);
    EXPECT(l.kind(10), 3);
    EXPECT(l.kind(12), 3);
    EXPECT(l.downrange(11), 3);  // Spin takes a range in either order
    EXPECT(l.downrange(13), 9);
    EXPECT(l.kind(0), 4);
    EXPECT(l.kind(-2), 5);
    EXPECT(l.kind(13), 9);
    EXPECT(l.sameline(1), 10);
    EXPECT(l.sameline(2), 22);
    EXPECT(l.sameline(3), -1);
    EXPECT(l.pickz(0), 10);
    EXPECT(l.pickz(2), 30);
    EXPECT(l.pickz(3), 0);           // out of range
    EXPECT(l.pick(1), 10);
    EXPECT(l.pick(0), 0);
    EXPECT(l.pick(3), 30);
    EXPECT(l.pickrange(1), 5);       // 5 4 3 2 1 100
    EXPECT(l.pickrange(5), 1);
    EXPECT(l.pickrange(6), 100);
    EXPECT(l.pickstring(0), 'a');    // a string is its characters
    EXPECT(l.pickstring(1), 'b');
    EXPECT(l.pickstring(2), 7);
    EXPECT(l.find(20), 2);
    EXPECT(l.find(25), 0);
    EXPECT(l.findz(10), 0);
    EXPECT(l.findz(30), 2);
    EXPECT(l.findz(31), 0);          // absent: 0 for lookdownz too
    EXPECT(l.findrange(3), 3);
    EXPECT(l.findrange(10), 4);      // 1 2 3 10 9 8
    EXPECT(l.findrange(8), 6);
    EXPECT(l.forwardback(12345), 12345);   // x? undoes ?x
    EXPECT(l.forwardback(-7), -7);
    EXPECT(l.moves(12345), -1);      // ?x changes x (<> gives TRUE)
    EXPECT(l.seedzero(), -1);        // seed 0 steps like seed 1
    EXPECT(l.randomvalue(99), -1);   // ?x yields the new value of x
    return Summary();
}
