// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    int32_t w(int32_t a);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat) - 8;


// about w
int32_t Obj_Class::w( int32_t a)
{
  int32_t result = 0;
  int32_t b;
  // sums
  // first step
  b = a;
  return result;
}
