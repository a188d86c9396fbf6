// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define LIMIT 3

// CLASS DECLARATION
class Obj_Class {
private:
    hub_long count;
public:
    long get(void);
    long put(long x);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {
    hub_longs<3> tbl = {1, 2, 3};
    hub_byte more = 5;
};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat);
[[maybe_unused]] static hub_longs<3>& tbl = Obj_dat.tbl;
[[maybe_unused]] static hub_byte& more = Obj_dat.more;


long Obj_Class::get(void)
{
  long v = 0;
  v = 7;
  return v;
}

long Obj_Class::put( long x)
{
  long result = 0;
  result = x;
  return result;
}
