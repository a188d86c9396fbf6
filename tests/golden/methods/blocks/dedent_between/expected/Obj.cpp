// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    int32_t f(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat) - 8;


int32_t Obj_Class::f(void)
{
  int32_t result = 0;
  int32_t a, b;
  if (a)
  {
      b = 1;
    b = 2;
    // The last of the three assignments wins, so b leaves the branch as 3.
    b = 3;
  }
  // This runs whether or not the branch was taken.
  a = 4;
  return result;
}
