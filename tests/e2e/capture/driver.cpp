// Generated names capture no other: a DAT label named main, and a constant
// spelled like the used object's method that the code calls.
#include "cap.h"
#include "check.h"

int main() {
    cap_Class& c = spin_host::New<cap_Class>();  // in the hub: its addresses are hub addresses
    // gr.width(4) = 8, gr.height = 3, HEIGHT = 5, main[0] = 7: 23; then
    // long[@main] = 7, long[@main][1] = width = 4, long[@@other] = 7 (other holds
    // main's offset in the object, @@ adds the object's base): 41
    // and read (a DAT label named like a C library function) * 100: 541
    EXPECT(c.go(), 541);
    EXPECT(cap_width, 4);
    return Summary();
}
