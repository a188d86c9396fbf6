// INCLUDE FILES
#include "spin.h"
#include "b1.h"
#include "b2.h"
#include "leaf.h"

// CONSTANTS
#define K 2

// CLASS DECLARATION
class a1_Class {
private:
    b1_Class b1;
    b2_Class b2;
    leaf_Class leaf;
public:
    int32_t get(void);
};

// DAT VARIABLES
struct alignas(4) a1_Dat {};
static a1_Dat& a1_dat = spin_host::New<a1_Dat>();
static const int32_t spin_base = ADDR(&a1_dat) - 20;


int32_t a1_Class::get(void)
{
  int32_t r = 0;
  r = K;
  // A child adds both its get() result and the constant from its header: here 90 + 4 = 94.
  r += SPIN_SEQ(SPIN_ADD, { b1.get(), b1_K });
  r += SPIN_SEQ(SPIN_ADD, { b2.get(), b2_K });
  r += SPIN_SEQ(SPIN_ADD, { leaf.get(), leaf_K });
  // The total is 2 + 94 + 78 + 24 = 198.
  return r;
}
