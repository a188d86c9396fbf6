// Memory views of variables, arrays and addresses; fills and moves.
#include "spin.h"
#include "views.h"
#include "check.h"

int main() {
    views_Class& v = spin_host::New<views_Class>();  // in the hub: its addresses are hub addresses
    EXPECT(v.byteof(0x12345678, 0), 0x78);   // little-endian
    EXPECT(v.byteof(0x12345678, 1), 0x56);
    EXPECT(v.byteof(0x12345678, 3), 0x12);
    EXPECT(v.setbyte(0, 2, 0xAB), 0xAB0000);
    EXPECT(v.setbyte(0x11111111, 0, 0x1FF), 0x111111FF);  // the store truncates
    EXPECT(v.lowword(0x12345678), 0x5678);
    EXPECT(v.wordat(0x12345678, 1), 0x1234);
    EXPECT(v.throughpointer(), 99);
    EXPECT(v.arrayaddress(), 75);
    EXPECT(v.bareaddress(), 12);
    EXPECT(v.pointerinmemory(), 31);
    EXPECT(v.bytestores(), 280 & 0xFF);
    EXPECT(v.fillbytes(0x155), 0x55 * 2);
    EXPECT(v.movebytes(), 12123478);
    EXPECT(v.movebytesdown(), 45678678);
    EXPECT(v.filllongs(), -12);
    EXPECT(v.movelongs(), 149);              // 0 1 4 9
    // $FFFF, then 70000 stored as 4464; the two words from warr[1] move
    // down one place, so warr[1] takes warr[2] ($FFFF)
    EXPECT(v.words(), 0xFFFF + 4464 + 0xFFFF);
    EXPECT(v.wordviewarray(2), 30);
    EXPECT(v.storedvalue(), 300);            // the value of a store is the 32-bit one (the chip's)
    EXPECT(v.elementaddress(2), 4 / 2 + 30 / 2);  // 4 bytes to the next long, 3 to buf[3]
    return Summary();
}
