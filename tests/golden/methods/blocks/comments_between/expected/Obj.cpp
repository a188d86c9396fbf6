// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Obj_Class {
private:
public:
    int32_t main(void);
};

// DAT VARIABLES


  // about the constants
int32_t Obj_Class::main(void)
{
  int32_t result = 0;
  int32_t a;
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
