// INCLUDE FILES
#include "spin.h"
#include "gr.h"
#include "nowhere.h"

// CONSTANTS
#define width_ 4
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
static hub_long main_[2] = {7, width_};
static hub_long other = (long)main_;
static hub_long read_ = 5;


int32_t cap_Class::go(void)
{
  int32_t r = 0;
  r = SPIN_SEQ(SPIN_ADD, { SPIN_SEQ(SPIN_ADD, { gr.width(width_), gr.Height() }) + HEIGHT, main_[0] });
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
