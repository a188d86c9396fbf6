// INCLUDE FILES
#include "spin.h"
#include "c1.h"
#include "leaf.h"

// CONSTANTS
#define K 4

// CLASS DECLARATION
class b1_Class {
private:
    c1_Class c1;
    leaf_Class leaf;
public:
    int32_t get(void);
};

// DAT VARIABLES
struct alignas(4) b1_Dat {};
static b1_Dat& b1_dat = spin_host::New<b1_Dat>();
static const int32_t spin_base = ADDR(&b1_dat) - 16;


int32_t b1_Class::get(void)
{
  int32_t r = 0;
  r = K;
  // c1 returns 54 and c1_K is 8, so this step adds 62.
  r += SPIN_SEQ(SPIN_ADD, { c1.get(), c1_K });
  r += SPIN_SEQ(SPIN_ADD, { leaf.get(), leaf_K });
  // 4 + 62 + 24 = 90 goes back to a1_Class::get.
  return r;
}
