// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long b(void);
public:
    long a(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat);


long Obj_Class::a(void)
{
  long result = 0;
  long x;
  x = 1;
  return result;
}

  long Obj_Class::b(void)
  {
    long result = 0;
    long x;
    x = 2;
  return result;
}
