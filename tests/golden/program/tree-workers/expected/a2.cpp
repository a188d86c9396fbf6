// INCLUDE FILES
#include "spin.h"
#include "b3.h"
#include "b4.h"
#include "leaf.h"

// CONSTANTS
#define K 3

// CLASS DECLARATION
class a2_Class {
private:
    b3_Class b3;
    b4_Class b4;
    leaf_Class leaf;
public:
    int32_t get(void);
};

// DAT VARIABLES
struct alignas(4) a2_Dat {};
static a2_Dat& a2_dat = spin_host::New<a2_Dat>();
static const int32_t spin_base = ADDR(&a2_dat) - 20;


int32_t a2_Class::get(void)
{
  int32_t r = 0;
  r = K;
  r += SPIN_SEQ(SPIN_ADD, { b3.get(), b3_K });
  // b4 contributes 31 + 7 = 38, after 112 + 6 = 118 from b3.
  r += SPIN_SEQ(SPIN_ADD, { b4.get(), b4_K });
  r += SPIN_SEQ(SPIN_ADD, { leaf.get(), leaf_K });
  // 3 + 118 + 38 + 24 = 183, which top_Class::get picks up together with a2_K.
  return r;
}
