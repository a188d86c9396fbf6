// INCLUDE FILES
#include "spin.h"
#include "leaf.h"

// CONSTANTS
#define K 9

// CLASS DECLARATION
class c2_Class {
private:
    leaf_Class leaf;
public:
    int32_t get(void);
};

// DAT VARIABLES
struct alignas(4) c2_Dat {};
static c2_Dat& c2_dat = spin_host::New<c2_Dat>();
static const int32_t spin_base = ADDR(&c2_dat) - 12;


int32_t c2_Class::get(void)
{
  int32_t r = 0;
  r = K;
  r += SPIN_SEQ(SPIN_ADD, { leaf.get(), leaf_K });
  // Index 0 reads the byte 0x2C, or 44, not the string's address; the sum becomes 9 + 24 + 44 =
  // 77.
  r += BYTE(SPIN_STR("\x2c"))[0];
  return r;
}
