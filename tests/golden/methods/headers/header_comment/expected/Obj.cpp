// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long w(long a);
};

// DAT VARIABLES


// about w
long Obj_Class::w( long a)
{
  long result = 0;
  long b;
  // sums
  // first step
  b = a;
  return result;
}
