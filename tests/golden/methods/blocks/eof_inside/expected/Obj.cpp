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
