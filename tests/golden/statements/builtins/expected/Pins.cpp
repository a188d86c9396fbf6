// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define _clkmode ( XTAL1 + PLL16X)
#define LED 16

// CLASS DECLARATION
class Pins_Class {
private:
    hub_longs<32> stack;
    hub_longs<32> stack2;
    int32_t blink(int32_t pin, int32_t n);
public:
    int32_t start(void);
};

// DAT VARIABLES
struct alignas(4) Pins_Dat {};
static Pins_Dat& Pins_dat = spin_host::New<Pins_Dat>();
static const int32_t spin_base = ADDR(&Pins_dat) - 12;


int32_t Pins_Class::start(void)
{
  int32_t ok = 0;
  int32_t id;
  dira[LED] = 1;
  outa[LED] = 0;
  dira[spin_range(7, 0)] = 0xFF;
  // The range runs upward, so the first pin named takes the highest bit: 0xa sets pins 4 and 6 and
  // clears 5 and 7.
  outa[spin_range(4, 7)] = 0xa;
  ok = ina[3] + ina[spin_range(LED + 1, LED + 3)];
  // waitcnt takes a counter target, not a length, so the tenth of a second is added to the current
  // cnt.
  waitcnt(clkfreq / 10 + cnt);
  id = cogid();
  ok = cognew(SPIN_COG(blink(LED, 5)), ADDR(stack), sizeof(stack));
  coginit(id + 1, SPIN_COG(blink(LED, 6)), ADDR(stack2), sizeof(stack2));
  ok = cognew(ADDR(stack), 0);
  // Starting 8 longs in, the length must shrink by the same 8 * 4 bytes.
  cognew(SPIN_COG(blink(LED, 7)), &stack[8], sizeof(stack) - 8 * 4);
  coginit(id, SPIN_COG(blink(LED, 8)), &stack2[id]);
  ok = locknew();
  lockset(ok);
  ok = TRUE &POSX;
  if (ok == - 1)
  {
    reboot();
  }
  return ok;
}

int32_t Pins_Class::blink( int32_t pin,  int32_t n)
{
  int32_t result = 0;
  // n = 0 toggles nothing; an odd n leaves the pin inverted from where it started.
  for (uint32_t repeat_count =  n; repeat_count != 0; repeat_count--)
  {
    outa[pin] = ~ outa[pin];
    waitcnt(clkfreq + cnt);
  }
  return result;
}
