// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    int32_t d(void);
public:
    int32_t a(void);
    int32_t b(void);
    int32_t c(void);
};

// DAT VARIABLES


int32_t Obj_Class::a(void)
{
  int32_t result = 0;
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
  return result;
}

int32_t Obj_Class::d(void)
{
  int32_t result = 0;
  return result;
  return result;
}
