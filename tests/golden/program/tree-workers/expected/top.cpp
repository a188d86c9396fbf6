// INCLUDE FILES
#include "spin.h"
#include "a1.h"
#include "a2.h"

// CONSTANTS
#define K 1

// CLASS DECLARATION
class top_Class {
private:
    a1_Class a1;
    a2_Class a2;
public:
    int32_t get(void);
};

// DAT VARIABLES
struct alignas(4) top_Dat {};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat) - 16;


int32_t top_Class::get(void)
{
  int32_t r = 0;
  r = K;
  // The a1 branch brings 198 + 2 = 200.
  r += SPIN_SEQ(SPIN_ADD, { a1.get(), a1_K });
  r += SPIN_SEQ(SPIN_ADD, { a2.get(), a2_K });
  // 1 + 200 + 186 = 387 for the whole tree; a change to K in leaf.cpp moves it through each branch
  // that holds a leaf.
  return r;
}
