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


int32_t Obj_Class::main(void)
{
  int32_t result = 0;
  int32_t a;
  a = 1;
/*
    inner text
 
*/
  // one line note 
    // doc note 
  a = 2;
/*
*/
  a = 3;
  return result;
}
  //
      // a {b} c 
