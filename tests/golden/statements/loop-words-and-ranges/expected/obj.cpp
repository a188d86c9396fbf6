// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define STEP 3

// CLASS DECLARATION
class obj_Class {
private:
public:
    int32_t m(int32_t x);
};

// DAT VARIABLES
struct alignas(4) obj_Dat {};
static obj_Dat& obj_dat = spin_host::New<obj_Dat>();
static const int32_t spin_base = ADDR(&obj_dat) - 8;


int32_t obj_Class::m( int32_t x)
{
  int32_t result = 0;
  int32_t i;
  x += STEP;
  i = 10;
  // The start lies above the end, so the positive step counts down: i takes 10, 7, 4 and 1, and x
  // gains 4.
  do
  {
    x ++;
  }
  while(repeat_from(i, 10, 1, STEP));
  // An x of 3 at entry arrives as 10 and becomes 0; an x of 0 arrives as 7, matches no range and
  // is kept.
  switch ( x)
  {
    case 10 ... 12 : x = 0;
      break;
    case 1 ... 3 : x = 1;
      break;
  }
  return result;
}
