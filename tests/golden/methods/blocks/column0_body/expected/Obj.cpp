// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long zero(long p);
    long one(long x);
    long mixed(long x);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {
    hub_long tbl = 1;
};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat);
[[maybe_unused]] static hub_long& tbl = Obj_dat.tbl;


long Obj_Class::zero( long p)
{
  long result = 0;
  long n;
n = 0;
while (BYTE(p)[0])
{
  n ++;
  p ++;
}
return n;
}

long Obj_Class::one( long x)
{
  long result = 0;
 if (x > 0)
 {
  result = 1;
 }
 else
 {
  result = - 1;
 }
  return result;
}

long Obj_Class::mixed( long x)
{
  long result = 0;
  {
    result = x;
  }
  if (x)
  {
      result ++;
    result ++;
    {
// a comment at column 0 closes nothing
      result ++;
    }
  }
result *= 2;
  return result;
}
