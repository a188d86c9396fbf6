// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Dice_Class {
private:
    hub_long seed; hub_longs<4> pool;
    hub_byte small;
public:
    int32_t roll(void);
};

// DAT VARIABLES
struct alignas(4) Dice_Dat {};
static Dice_Dat& Dice_dat = spin_host::New<Dice_Dat>();
static const int32_t spin_base = ADDR(&Dice_dat) - 8;


int32_t Dice_Class::roll(void)
{
  int32_t r = 0;
  r = RAND_FWD(seed);
  r = RAND_REV(seed);
  RAND_FWD(seed);
  RAND_REV(seed);
  r = SPIN_SEQ(SPIN_ADD, { RAND_FWD(pool[2]), RAND_REV(pool[1]) });
  RAND_REV(small);
  r = RAND_FWD(cnt); // the usual seed: cnt is read-only, nothing is stored
  seed = RAND_FWD(cnt);
  r = RAND_FWD(LONG(ADDR(&seed))[0]);
  r = SHR(RAND_FWD(seed), 16);
  return r;
}
