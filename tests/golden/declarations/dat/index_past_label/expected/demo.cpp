// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
    int32_t third(void);
    int32_t fifth(void);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    hub_longs<2> a = {1, 2};
    hub_long b = 3;
    hub_byte c = 4;
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 12;
[[maybe_unused]] static hub_longs<2>& a = demo_dat.a;
[[maybe_unused]] static hub_long& b = demo_dat.b;
[[maybe_unused]] static hub_byte& c = demo_dat.c;


// An index past a label reaches the data after it: a[2] is b's 3.
int32_t demo_Class::third(void)
{
  int32_t result = 0;
  return a[2];
}

int32_t demo_Class::fifth(void)
{
  int32_t result = 0;
  return BYTE(ADDR(a))[12];
  return result;
}
