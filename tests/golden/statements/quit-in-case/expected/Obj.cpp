// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    int32_t loops(void);
};

// DAT VARIABLES
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat) - 8;


int32_t Obj_Class::loops(void)
{
  int32_t result = 0;
  int32_t i, j;
  do
  {
    // The case tests the value before the increment, so quitting at case 3 leaves i at 4.
    switch ( i ++)
    {
      // A break here would leave only the switch; the goto leaves the loop around it.
      case 3 : goto spin_quit_1;
        break;
      // In a do loop, continue goes to the test i < 9, not to the top of the body.
      case 4 : continue;
        break;
      case 5 :
      {
        goto spin_quit_1;
        break;
      }
    }
  }
  while (i < 9);
  spin_quit_1: ;
  j = 1;
  do
  {
    for (uint32_t repeat_count =  2; repeat_count != 0; repeat_count--)
    {
      switch ( j)
      {
        case 2 :
        {
          switch ( i)
          {
            // Leaves both switches and the counted loop at once; the outer loop over j then goes
            // on with its next step.
            case 1 : goto spin_quit_2;
              break;
          }
          break;
        }
      }
      if (j)
      {
        // No switch encloses this line, so a plain break ends the counted loop.
        break;
      }
    }
    spin_quit_2: ;
  }
  while(repeat_from(j, 1, 3, 1));
  while (i)
  {
    switch ( i)
    {
      case 1 : continue;
        break;
    }
  }
  return i;
  return result;
}
