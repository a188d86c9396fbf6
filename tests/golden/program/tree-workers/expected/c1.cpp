// INCLUDE FILES
#include "spin.h"
#include "d1.h"

// CONSTANTS
#define K 8

// CLASS DECLARATION
class c1_Class {
private:
    d1_Class d1;
public:
    int32_t get(void);
};

// DAT VARIABLES
struct alignas(4) c1_Dat {};
static c1_Dat& c1_dat = spin_host::New<c1_Dat>();
static const int32_t spin_base = ADDR(&c1_dat) - 12;


int32_t c1_Class::get(void)
{
  int32_t r = 0;
  r = K;
  // d1 returns 35 and d1_K is 11, which brings the result to 8 + 46 = 54.
  r += SPIN_SEQ(SPIN_ADD, { d1.get(), d1_K });
  return r;
}
