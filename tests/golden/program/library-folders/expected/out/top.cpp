// INCLUDE FILES
#include "spin.h"
#include "both.h"
#include "onlylib2.h"
#include "Mixed.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    both_Class near;
    onlylib2_Class far;
    Mixed_Class cased;
public:
    int32_t go(void);
};

// DAT VARIABLES
struct alignas(4) top_Dat {};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat) - 20;


int32_t top_Class::go(void)
{
  int32_t result = 0;
  // The nested lists fix the call order as near, far, cased. The inner sum is 1 + 10000 = 10001,
  // and adding 100 gives 10101.
  return SPIN_SEQ(SPIN_ADD, { SPIN_SEQ(SPIN_ADD, { near.which(), far.which() }), cased.which() });
  return result;
}
