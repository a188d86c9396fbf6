// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long run(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat);


long Obj_Class::run(void)
{
  long result = 0;
  long i, j;
  do
  {
    j = 0;
    do
    {
      switch ( j)
      {
        case 1 :
        {
          i = j;
        }
      }
    }
    while(repeat_from(j, 0, 3, 1));
  }
  while (1);
  return result;
}
// trailing note
