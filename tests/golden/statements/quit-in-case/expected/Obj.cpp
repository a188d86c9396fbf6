// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long loops(void);
};

// DAT VARIABLES


long Obj_Class::loops(void)
{
  long result = 0;
  long i, j;
  do
  {
    switch ( i ++)
    {
      case 3 : goto spin_quit_1;
        break;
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
            case 1 : goto spin_quit_2;
              break;
          }
          break;
        }
      }
      if (j)
      {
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
