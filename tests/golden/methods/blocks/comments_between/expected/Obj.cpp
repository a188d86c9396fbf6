// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    long main(void);
};

// DAT VARIABLES


  // about the constants
long Obj_Class::main(void)
{
  long result = 0;
  long a;
  a = 1;
      // deep comment
// column zero comment
  //doc comment
  // 
  a = 2;
  if (a)
  {
    a = 3;
  }
  // between levels
  a = 4;
  return result;
}
