// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
    int32_t start(void);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    // org 0
    hub_longs<2> entry = {
        int32_t(0xA0FC0E02),  // entry mov ptr, #logo
        0x5C7C0000,  // jmp #entry
    };
    hub_bytes<9> logo = {80, 78, 71, 13, 10, 26, 0, 1, 2,  // logo file "logo.bin"
    };
    hub_byte logo_end[0];
    hub_longs<2> spin_dat3 = {16, 25};
    hub_long ptr[0];
    // ptr res 1
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;
[[maybe_unused]] static hub_longs<2>& entry = demo_dat.entry;
[[maybe_unused]] static hub_bytes<9>& logo = demo_dat.logo;
[[maybe_unused]] static hub_byte& logo_end = reinterpret_cast<hub_byte&>(demo_dat.logo_end);
[[maybe_unused]] static hub_long& ptr = reinterpret_cast<hub_long&>(demo_dat.ptr);


// A file's bytes in the image, between code: the label is a byte label at the
// file's first byte, and the code after it is long-aligned again.
int32_t demo_Class::start(void)
{
  int32_t result = 0;
  return ADDR(logo);
}
