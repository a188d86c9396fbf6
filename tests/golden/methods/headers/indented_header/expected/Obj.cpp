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
