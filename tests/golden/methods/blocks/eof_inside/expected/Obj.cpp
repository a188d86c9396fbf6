// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    int32_t run(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat) - 8;


int32_t Obj_Class::run(void)
{
  int32_t result = 0;
  int32_t i, j;
  do
  {
    // Each outer pass starts the inner loop again from 0.
    j = 0;
    do
    {
      switch ( j)
      {
        // Only j equal to 1 copies into i; the other values match no case and go on to the loop
        // test.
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
