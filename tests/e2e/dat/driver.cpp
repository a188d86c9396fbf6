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
    // A label whose lines have different sizes is declared with the size of
    // its last line: mixed becomes word mixed[3] = {1, 2, 0x0304}, while in
    // Spin mixed[2] is the byte at offset 2, the low byte of $0304.
    DIFFERS(t.mixedsizes(2), 0x0304, 0x04);
    EXPECT(t.setprime(1, 300), 44);     // a byte store truncates
    EXPECT(other.prime(1), 44);         // DAT is shared by every instance
    t.setsingle(-5);
    EXPECT(other.singlevalue(), -5);
    return Summary();
}
