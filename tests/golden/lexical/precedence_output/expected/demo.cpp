// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
    int32_t main(void);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 8;


int32_t demo_Class::main(void)
{
  int32_t result = 0;
  int32_t a, b;
  a = b + (1 << 2);
  b = (a + 1) << 2;
  while ((a &1) == 0) // a loop
  {
    a = MULHIGH(a * b, 3);
  }
  return result;
}
