// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
    int32_t next(void);
public:
    int32_t main(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat) - 12;


int32_t Obj_Class::main(void)
{
  int32_t result = 0;
  int32_t i;
  // The body runs before the test, so i is at least 10 when the loop ends.
  do
  {
    i ++;
  }
  while (i < 10);
  // With i at 10 or more, neither case matches and there is no default, so main returns i as the
  // loop left it.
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

int32_t Obj_Class::next(void)
{
  int32_t result = 0;
  i = 1;
  return result;
}
