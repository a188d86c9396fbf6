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
struct alignas(4) Obj_Dat {};
static Obj_Dat& Obj_dat = spin_host::New<Obj_Dat>();
static const int32_t spin_base = ADDR(&Obj_dat) - 8;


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
