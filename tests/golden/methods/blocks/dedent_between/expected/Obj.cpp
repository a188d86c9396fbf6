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


int32_t Obj_Class::f(void)
{
  int32_t result = 0;
  int32_t a, b;
  if (a)
  {
      b = 1;
    b = 2;
    b = 3;
  }
  a = 4;
  return result;
}
