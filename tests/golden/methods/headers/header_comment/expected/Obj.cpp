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
