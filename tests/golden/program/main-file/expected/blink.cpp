// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define PIN 16

// CLASS DECLARATION
class blink_Class {
private:
    hub_long count;
    int32_t helper(void);
public:
    int32_t Start(int32_t pin, int32_t times);
    int32_t other(void);
};

// DAT VARIABLES
struct alignas(4) blink_Dat {};
static blink_Dat& blink_dat = spin_host::New<blink_Dat>();
static const int32_t spin_base = ADDR(&blink_dat) - 16;


int32_t blink_Class::helper(void)
{
  int32_t result = 0;
  count ++;
  return result;
}

int32_t blink_Class::Start( int32_t pin,  int32_t times)
{
  int32_t ok = 0;
  int32_t i;
  // The count is taken once and as unsigned: 0 runs nothing, while -1 becomes 4294967295 rounds.
  for (uint32_t repeat_count =  times; repeat_count != 0; repeat_count--)
  {
    helper();
  }
  // count is kept between calls, so from 0, two calls with times = 3 return 3 and then 6.
  ok = count;
  return ok;
}

int32_t blink_Class::other(void)
{
  int32_t result = 0;
  return result;
}
