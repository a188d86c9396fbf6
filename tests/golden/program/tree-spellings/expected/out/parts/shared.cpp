// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class shared_Class {
private:
    hub_long n;
public:
    int32_t bump(void);
};

// DAT VARIABLES
struct alignas(4) shared_Dat {};
static shared_Dat& shared_dat = spin_host::New<shared_Dat>();
static const int32_t spin_base = ADDR(&shared_dat) - 8;


int32_t shared_Class::bump(void)
{
  int32_t result = 0;
  // Pre-increment matters: callers get the count after this call, so the first bump from 0 returns
  // 1, the next 2.
  return ++ n;
  return result;
}
