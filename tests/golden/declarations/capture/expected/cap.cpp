// INCLUDE FILES
#include "spin.h"
#include "gr.h"
#include "nowhere.h"

// CONSTANTS
#define width_ 4
// The parentheses keep the sum whole inside a larger expression: 4 + 1 = 5.
#define HEIGHT ( width_ + 1)
#define depth_ 1
#define size_ 2

// CLASS DECLARATION
class cap_Class {
private:
    gr_Class gr;
    nowhere_Class gone;
    nowhere_Class many[2];
    int32_t unknown(void);
public:
    int32_t go(void);
};

// DAT VARIABLES
struct alignas(4) cap_Dat {
    hub_longs<2> main_ = {7, width_};
    hub_long other = 28;
    hub_long read_ = 5;
};
static cap_Dat& cap_dat = spin_host::New<cap_Dat>();
// 28 bytes below the block, so the 28 held in other is the offset of main_ from here.
static const int32_t spin_base = ADDR(&cap_dat) - 28;
[[maybe_unused]] static hub_longs<2>& main_ = cap_dat.main_;
[[maybe_unused]] static hub_long& other = cap_dat.other;
[[maybe_unused]] static hub_long& read_ = cap_dat.read_;


int32_t cap_Class::go(void)
{
  int32_t r = 0;
  r = SPIN_SEQ(SPIN_ADD, { SPIN_SEQ(SPIN_ADD, { gr.width(width_), gr.Height() }) + HEIGHT, main_[0] });
  // The first two terms read main_ back through its address, 7 + 4 = 11; the last uses the value
  // of other, 28, as the address.
  r += LONG(ADDR(main_))[0] + LONG(ADDR(main_))[1] + LONG(other)[0];
  r += read_ * 100;
  return r;
}

int32_t cap_Class::unknown(void)
{
  int32_t result = 0;
  gone.depth(depth_);
  many[1] .size (size_);
  return result;
}
