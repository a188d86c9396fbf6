// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    int32_t b(void);
public:
    int32_t a(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
// The 12 bytes are one leading long plus one for each method.
static const int32_t spin_base = ADDR(&Obj_dat) - 12;


// The 1 stays in the local x; the caller gets 0.
int32_t Obj_Class::a(void)
{
  int32_t result = 0;
  int32_t x;
  x = 1;
  return result;
}

  int32_t Obj_Class::b(void)
  {
    int32_t result = 0;
    int32_t x;
    x = 2;
  return result;
}
