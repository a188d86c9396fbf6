// DAT tables: values, element counts, continuation lines, strings, views
// through the labels' addresses, and one copy shared by every instance.
#include "spin.h"
#include "tables.h"
#include "check.h"

int main() {
    tables_Class& t = spin_host::New<tables_Class>();  // in the hub: its addresses are hub addresses
    tables_Class& other = spin_host::New<tables_Class>();
    EXPECT(t.prime(0), 2);
    EXPECT(t.prime(4), 11);
    EXPECT(t.firstprime(), 2);          // a bare array label is its first element
    EXPECT(t.sumsquares(), 55);
    EXPECT(t.bigvalue(0), 100000);
    EXPECT(t.bigvalue(1), -1);
    EXPECT(t.bigvalue(2), 0x7FFFFFFF);
    EXPECT(t.singlevalue(), 1234);
    EXPECT(t.textlength(), 5);
    EXPECT(t.textchar(1), 'e');
    EXPECT(t.textchar(5), 0);
    EXPECT(t.longview(2), 0x7FFFFFFF);
    EXPECT(t.wordview(5), 25);
    EXPECT(t.continued(0), 1);
    EXPECT(t.continued(3), 4);
    EXPECT(t.signedbytes(0), 255);      // bytes read unsigned
    EXPECT(t.signedbytes(1), 255);
    EXPECT(t.signedbytes(2), 128);
    EXPECT(t.wide(0), 44);              // byte 300 keeps its low 8 bits
    EXPECT(t.wide(1), 0);
    // A label whose lines have different sizes lies at those sizes: mixed is
    // the bytes 1, 2 at offset 51 of the image, the word $0304 aligned to 54, so
    // mixed[2] is the gap's 0 and mixed[3] the word's low byte (the chip's
    // answers: 0, 4, 772).
    EXPECT(t.mixedsizes(2), 0);
    EXPECT(t.mixedsizes(3), 4);
    EXPECT(t.mixedword(2), 0x0304);
    EXPECT(t.setprime(1, 300), 44);     // a byte store truncates
    EXPECT(other.prime(1), 44);         // DAT is shared by every instance
    t.setsingle(-5);
    EXPECT(other.singlevalue(), -5);
    return Summary();
}
