// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    // As a private method, d can be called only from inside the class or its friends.
    int32_t d(void);
public:
    int32_t a(void);
    int32_t b(void);
    int32_t c(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat) - 20;


int32_t Obj_Class::a(void)
{
  int32_t result = 0;
  // The constant is returned directly, so result plays no part.
  return 1;
}

int32_t Obj_Class::b(void)
{
  int32_t result = 0;
  return result;
}

int32_t Obj_Class::c(void)
{
  int32_t result = 0;
  int32_t x;
  if (x)
  {
    return x;
  }
  // Reached only when x is zero, so this path returns the initial 0.
  return result;
}

int32_t Obj_Class::d(void)
{
  int32_t result = 0;
  return result;
  return result;
}
