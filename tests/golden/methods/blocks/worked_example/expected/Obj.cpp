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


long Obj_Class::main(void)
{
  long result = 0;
  long i;
  // The test follows the increment, so i leaves the loop at 10 or more.
  do
  {
    i ++;
  }
  while (i < 10);
  // There is no default, so an unmatched i goes unchanged to the return.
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
