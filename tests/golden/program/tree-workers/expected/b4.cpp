// INCLUDE FILES
#include "spin.h"
#include "leaf.h"

// CONSTANTS
#define K 7

// CLASS DECLARATION
class b4_Class {
private:
    leaf_Class leaf;
public:
    int32_t get(void);
};

// DAT VARIABLES
struct alignas(4) b4_Dat {};
static b4_Dat& b4_dat = spin_host::New<b4_Dat>();
static const int32_t spin_base = ADDR(&b4_dat) - 12;


int32_t b4_Class::get(void)
{
  int32_t r = 0;
  r = K;
  // leaf returns 12 and leaf_K is also 12, so the method yields 7 + 24 = 31.
  r += SPIN_SEQ(SPIN_ADD, { leaf.get(), leaf_K });
  return r;
}
