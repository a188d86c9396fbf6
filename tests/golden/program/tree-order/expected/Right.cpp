// INCLUDE FILES
#include "spin.h"
#include "parts/shared.h"
#include "leaf.h"

// CONSTANTS

// CLASS DECLARATION
class Right_Class {
private:
    shared_Class s;
    leaf_Class t;
public:
    int32_t value(void);
};

// DAT VARIABLES
struct alignas(4) Right_Dat {};
static Right_Dat& Right_dat = spin_host::New<Right_Dat>();
static const int32_t spin_base = ADDR(&Right_dat) - 16;


int32_t Right_Class::value(void)
{
  int32_t result = 0;
  // SPIN_SEQ takes the operands left to right, which a plain C++ plus does not promise; here 1 + 2
  // gives 3.
  return SPIN_SEQ(SPIN_ADD, { s.one(), t.two() });
  return result;
}
