// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
    int32_t name(int32_t i);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    hub_words<3> names = {16, 20, 26};
    hub_bytes<2> sizes = {20 - 16, 26 - 20};
    hub_bytes<4> s0 = {'o', 'n', 'e', 0};
    hub_bytes<6> s1 = {'t', 'h', 'r', 'e', 'e', 0};
    hub_bytes<5> s2 = {'f', 'i', 'v', 'e', 0};
    hub_long spin_dat5 = 0;
    hub_longs<3> cog = {2, 0, 7};
    hub_long self = 48 + 4;
    hub_bytes<2> split = {0x1A, 0x0};
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;
[[maybe_unused]] static hub_words<3>& names = demo_dat.names;
[[maybe_unused]] static hub_bytes<2>& sizes = demo_dat.sizes;
[[maybe_unused]] static hub_bytes<4>& s0 = demo_dat.s0;
[[maybe_unused]] static hub_bytes<6>& s1 = demo_dat.s1;
[[maybe_unused]] static hub_bytes<5>& s2 = demo_dat.s2;
[[maybe_unused]] static hub_longs<3>& cog = demo_dat.cog;
[[maybe_unused]] static hub_long& self = demo_dat.self;
[[maybe_unused]] static hub_bytes<2>& split = demo_dat.split;


// Addresses in DAT data are offsets in the image: @label, arithmetic on them,
// and a bare label, which is its cog address (the offset in longs).
int32_t demo_Class::name( int32_t i)
{
  int32_t result = 0;
  return(spin_base + (names[i]));
  return result;
}
