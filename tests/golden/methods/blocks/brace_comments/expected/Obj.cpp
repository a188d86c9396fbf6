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


long Obj_Class::main(void)
{
  long result = 0;
  long a;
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
