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


long Obj_Class::start(void)
{
  long result = 0;
  long x;
  {
    x = 1;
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
