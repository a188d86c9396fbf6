// INCLUDE FILES
#include "spin.h"
#include "leaf.h"

// CONSTANTS
#define K 5

// CLASS DECLARATION
class b2_Class {
private:
    leaf_Class leaf;
public:
    int32_t get(void);
};

// DAT VARIABLES
struct alignas(4) b2_Dat {};
static b2_Dat& b2_dat = spin_host::New<b2_Dat>();
static const int32_t spin_base = ADDR(&b2_dat) - 12;


int32_t b2_Class::get(void)
{
  int32_t r = 0;
  r = K;
  r += SPIN_SEQ(SPIN_ADD, { leaf.get(), leaf_K });
  // Adds the first byte of the string as a number, 0x2C = 44, so the total is 5 + 24 + 44 = 73.
  r += BYTE(SPIN_STR("\x2c"))[0];
  return r;
}
