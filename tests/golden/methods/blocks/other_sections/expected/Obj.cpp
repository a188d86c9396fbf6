// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define LIMIT 3

// CLASS DECLARATION
class Obj_Class {
private:
    hub_long count;
public:
    int32_t get(void);
    int32_t put(int32_t x);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {
    hub_longs<3> tbl = {1, 2, 3};
    // Three longs come before this byte, so it sits at offset 12.
    hub_byte more = 5;
};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat) - 12;
[[maybe_unused]] static hub_longs<3>& tbl = Obj_dat.tbl;
[[maybe_unused]] static hub_byte& more = Obj_dat.more;


int32_t Obj_Class::get(void)
{
  // v takes the place of result as the return variable, so get returns 7.
  int32_t v = 0;
  v = 7;
  return v;
}

int32_t Obj_Class::put( int32_t x)
{
  int32_t result = 0;
  // The argument goes straight back to the caller; count is not changed.
  result = x;
  return result;
}
