// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long start(void);
    long stop(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat);


long Obj_Class::start(void)
{
  // Nothing below writes result, so start returns 0 whatever x holds.
  long result = 0;
  long x;
  {
    x = 1;
    // This replaces the 1 stored just before, so x leaves the block as 2.
    x = 2;
  }
  return result;
}

long Obj_Class::stop(void)
{
  long result = 0;
  long y;
  y = 3;
  return result;
}
