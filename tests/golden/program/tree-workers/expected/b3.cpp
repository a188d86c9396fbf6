// INCLUDE FILES
#include "spin.h"
#include "c2.h"
#include "c3.h"

// CONSTANTS
#define K 6

// CLASS DECLARATION
class b3_Class {
private:
    c2_Class c2;
    c3_Class c3;
public:
    int32_t get(void);
};

// DAT VARIABLES
struct alignas(4) b3_Dat {};
static b3_Dat& b3_dat = spin_host::New<b3_Dat>();
static const int32_t spin_base = ADDR(&b3_dat) - 16;


int32_t b3_Class::get(void)
{
  int32_t r = 0;
  r = K;
  // c2 gives 77 + 9 = 86.
  r += SPIN_SEQ(SPIN_ADD, { c2.get(), c2_K });
  r += SPIN_SEQ(SPIN_ADD, { c3.get(), c3_K });
  // 6 + 86 + 20 = 112, the 20 being the result 10 from c3 plus c3_K.
  return r;
}
