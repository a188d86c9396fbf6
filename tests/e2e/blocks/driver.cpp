// Bodies in column 0 and indented by 1, blocks on case-label lines, loops
// without a body.
#include "spin.h"
#include "layout.h"
#include "check.h"

int main() {
    layout_Class& l = spin_host::New<layout_Class>();  // in the hub: its addresses are hub addresses
    long text = l.fill();                      // "ab  cd"
    EXPECT(l.length(text), 6);
    EXPECT(l.sign(5), 1);
    EXPECT(l.sign(-5), -1);
    EXPECT(l.sign(0), 0);
    EXPECT(l.skip(text + 2) - text, 5);        // past the two blanks and the "c"
    EXPECT(l.settle(text), 7);                 // k counts the zero too
    l.setcol(3);
    l.out(9);                                  // tab: on to the next multiple of 8
    EXPECT(l.column(), 8);
    l.out(9);
    EXPECT(l.column(), 16);
    l.out(8);                                  // backspace
    EXPECT(l.column(), 15);
    l.setcol(0);
    l.out(8);                                  // backspace at 0 goes to 40
    EXPECT(l.column(), 40);
    l.out(0x0A);                               // a command: the next byte is its value
    l.out(45);
    EXPECT(l.column(), 5);                     // 45 // 40
    l.out(65);
    EXPECT(l.column(), 6);
    l.out(0x0C);
    l.out(0x0C);                               // flag 12: OTHER sets col 0
    EXPECT(l.column(), 0);
    return Summary();
}
