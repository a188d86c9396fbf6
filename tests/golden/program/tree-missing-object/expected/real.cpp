// INCLUDE FILES
#include "spin.h"
#include "phantom.h"

// CONSTANTS

// CLASS DECLARATION
class real_Class {
private:
    phantom_Class g;
public:
    int32_t x(void);
};

// DAT VARIABLES
struct alignas(4) real_Dat {};
static real_Dat& real_dat = spin_host::New<real_Dat>();
static const int32_t spin_base = ADDR(&real_dat) - 12;


int32_t real_Class::x(void)
{
  int32_t result = 0;
  // The answer is always 5; the phantom_Class member takes no part in it, and top_Class::go hands
  // this value on.
  return 5;
  return result;
}
