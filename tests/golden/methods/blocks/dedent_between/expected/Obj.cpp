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
