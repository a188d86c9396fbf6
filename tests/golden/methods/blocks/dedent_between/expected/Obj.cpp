// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long f(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat);


long Obj_Class::f(void)
{
  long result = 0;
  long a, b;
  if (a)
  {
      b = 1;
    b = 2;
    b = 3;
  }
  a = 4;
  return result;
}
