// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define STEP 3

// CLASS DECLARATION
class obj_Class {
private:
public:
    long m(long x);
};

// DAT VARIABLES
struct alignas(4) obj_Dat {};
static obj_Dat& obj_dat = spin_host::New<obj_Dat>();
static const int32_t spin_base = ADDR(&obj_dat);


long obj_Class::m( long x)
{
  long result = 0;
  long i;
  x += STEP;
  i = 10;
  do
  {
    x ++;
  }
  while(repeat_from(i, 10, 1, STEP));
  switch ( x)
  {
    case 10 ... 12 : x = 0;
      break;
    case 1 ... 3 : x = 1;
      break;
  }
  return result;
}
