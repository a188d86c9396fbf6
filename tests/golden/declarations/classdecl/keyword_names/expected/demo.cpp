// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define char_ 1
// Expands to 1 + 1 = 2, so static_ starts as {2, 2}.
#define new_ ( char_ + 1)
#define union_ 0
#define BYTE_ 1

// CLASS DECLARATION
class demo_Class {
private:
    hub_long int_; hub_longs<char_> register_;
    hub_word default_;
    hub_byte class_;
    serial_Class delete_;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    hub_longs<2> static_ = {new_, 2};
    hub_byte SHR_ = 1;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;
// References bound to the block's members let code use the bare labels while the data stays
// together in one hub object.
[[maybe_unused]] static hub_longs<2>& static_ = demo_dat.static_;
[[maybe_unused]] static hub_byte& SHR_ = demo_dat.SHR_;

