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


long Obj_Class::a(void)
{
  long result = 0;
  return 1;
}

long Obj_Class::b(void)
{
  // Nothing assigns result, so b returns 0.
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
  // Reached only when x is 0, and result is still 0, so both paths return the value of x.
  return result;
}

long Obj_Class::d(void)
{
  long result = 0;
  return result;
  return result;
}
