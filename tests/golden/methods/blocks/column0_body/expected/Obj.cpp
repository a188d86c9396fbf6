// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    int32_t zero(int32_t p);
    int32_t one(int32_t x);
    int32_t mixed(int32_t x);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {
    hub_long tbl = 1;
};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat) - 16;
[[maybe_unused]] static hub_long& tbl = Obj_dat.tbl;


int32_t Obj_Class::zero( int32_t p)
{
  int32_t result = 0;
  int32_t n;
n = 0;
// Counts bytes up to the first zero, so p must point to zero-terminated data: "ab" gives 2 and an
// empty string gives 0.
while (BYTE(p)[0])
{
  n ++;
  p ++;
}
return n;
}

int32_t Obj_Class::one( int32_t x)
{
  int32_t result = 0;
 // Zero falls into the else branch together with negative values and gives -1.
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

int32_t Obj_Class::mixed( int32_t x)
{
  int32_t result = 0;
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
// The doubling is outside the if, so it applies on both paths: 5 gives (5 + 3) * 2 = 16, and 0
// stays 0.
result *= 2;
  return result;
}
