// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    long next(void);
public:
    long main(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat);


long Obj_Class::main(void)
{
  long result = 0;
  long i;
  do
  {
    i ++;
  }
  while (i < 10);
  switch ( i)
  {
    case 1 :
    {
      i = 0;
      break;
    }
    case 2 :
    {
      i = 5;
      break;
    }
  }
  return i;
}

long Obj_Class::next(void)
{
  long result = 0;
  i = 1;
  return result;
}
