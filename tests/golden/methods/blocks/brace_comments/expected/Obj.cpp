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
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat);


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
