// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long d(void);
public:
    long a(void);
    long b(void);
    long c(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat);


long Obj_Class::a(void)
{
  long result = 0;
  return 1;
}

long Obj_Class::b(void)
{
  long result = 0;
  return result;
}

long Obj_Class::c(void)
{
  long result = 0;
  long x;
  if (x)
  {
    return x;
  }
  return result;
}

long Obj_Class::d(void)
{
  long result = 0;
  return result;
  return result;
}
