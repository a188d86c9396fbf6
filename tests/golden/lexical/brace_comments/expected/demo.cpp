// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define RATE 9600
#define MASK ( 0xFF + 1)

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count , total;
public:
    int32_t main(void);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {
    hub_longs<3> table = {1, 2, 3};
};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;
[[maybe_unused]] static hub_longs<3>& table = demo_dat.table;


  // baud 
  // low byte 
  // a whole-line note 
  // the count 
// two 
int32_t demo_Class::main(void)
{
  int32_t result = 0;
  int32_t a, b;
  // one 
  a = 1 + 2;
  // lead 
  b = a;
/*
 continued
      across lines 
*/
  a = b + 3;
  // here 
  // and here 
  b = a * 2;
  // doc 
  a = 4;
  // cond 
  if (a == 4)
  {
    //first
    b = 0;
    a = 0;
  }
/*
    block * / with closer
*/
  a = 5; // quote { not a brace
  b = strsize(SPIN_STR("{"));
/*
    ends here 
*/
  a = 6;
  return result;
}
/*
  b := 7
*/
