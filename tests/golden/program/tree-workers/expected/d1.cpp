// INCLUDE FILES
#include "spin.h"
#include "leaf.h"

// CONSTANTS
#define K 11

// CLASS DECLARATION
class d1_Class {
private:
    leaf_Class leaf;
public:
    int32_t get(void);
};

// DAT VARIABLES
struct alignas(4) d1_Dat {};
static d1_Dat& d1_dat = spin_host::New<d1_Dat>();
static const int32_t spin_base = ADDR(&d1_dat) - 12;


int32_t d1_Class::get(void)
{
  int32_t r = 0;
  r = K;
  // Adds 12 + 12 for leaf, giving 11 + 24 = 35, which c1_Class::get then takes with d1_K.
  r += SPIN_SEQ(SPIN_ADD, { leaf.get(), leaf_K });
  return r;
}
