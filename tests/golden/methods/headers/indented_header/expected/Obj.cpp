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
