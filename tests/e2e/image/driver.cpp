// The DAT image and VAR as Spin lays them out: an index past a label reaches
// the next label's data, a label's lines at several sizes lie aligned at those
// sizes, data before the first label is part of the image, a word table of
// @labels holds offsets that @@ turns into addresses, labels alone on their
// lines lie where the data before them ended; VAR longs, words and bytes lie
// in that order. Every expected value is the chip's answer to the same calls.
#include "spin.h"
#include "image.h"
#include "check.h"

int main() {
    image_Class& img = spin_host::New<image_Class>();
    image_Class& other = spin_host::New<image_Class>();
    EXPECT(img.pastlabel(), 3);
    EXPECT(img.mixedbyte(), 2);
    EXPECT(img.mixedword(), 0x0102);
    const int powers[] = {1, 10, 100, 1000, 10000};
    for (int i = 0; i < 5; i++) EXPECT(img.beforelabel(i), powers[i]);

    const struct {
        const char* text;
        int size;
    } names[] = {{"one", 3}, {"three", 5}, {"five", 4}};
    for (int i = 0; i < 3; i++) {
        EXPECT(img.namesize(i), names[i].size);
        EXPECT(img.namechar(i, 1), names[i].text[1]);
        EXPECT(strsize(img.name(i)), names[i].size);
        EXPECT(BYTE(img.name(i))[0], names[i].text[0]);
    }
    EXPECT(img.namegap(), 4);

    EXPECT(img.alonegap(), 2);
    EXPECT(img.alonegapvalue(), 0);
    EXPECT(img.aloneover(), 0x11223344);
    const int cogs[] = {4, 5, 7, 8};
    for (int i = 0; i < 4; i++) EXPECT(img.cogaddress(i), cogs[i]);

    EXPECT(other.zero(), 0);  // a new object's VAR is zero
    img.setvars();
    EXPECT(img.varlong(), 22);
    EXPECT(img.varbyte(), 0x12);
    EXPECT(img.varwordpast(), 0x5678);
    EXPECT(img.varflag(), 9);
    EXPECT(img.pastarray(), 300);
    EXPECT(img.storepast(77), 77);
    EXPECT(img.zerolength(), 8 * 1000 + 77);  // long none[0] takes no room
    EXPECT(other.zero(), 0);  // VAR is per instance
    return Summary();
}
