// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define _clkmode ( XTAL1 + PLL16X)
#define LED 16

// CLASS DECLARATION
class Pins_Class {
private:
    hub_long stack [ 32 ];
    hub_long stack2 [ 32 ];
    long blink(long pin, long n);
public:
    long start(void);
};

// DAT VARIABLES


long Pins_Class::start(void)
{
  long ok = 0;
  long id;
  dira[LED] = 1;
  outa[LED] = 0;
  dira[spin_range(7, 0)] = 0xFF;
  outa[spin_range(4, 7)] = 0xa;
  ok = ina[3] + ina[spin_range(LED + 1, LED + 3)];
  waitcnt(clkfreq / 10 + cnt);
  id = cogid();
  ok = cognew(SPIN_COG(blink(LED, 5)), (long)stack);
  coginit(id + 1, SPIN_COG(blink(LED, 6)), (long)stack2);
  ok = cognew((long)stack, 0);
  ok = locknew();
  lockset(ok);
  ok = TRUE &POSX;
  if (ok == - 1)
  {
    reboot();
  }
  return ok;
}

long Pins_Class::blink( long pin,  long n)
{
  long result = 0;
  for (uint32_t repeat_count =  n; repeat_count != 0; repeat_count--)
  {
    outa[pin] = ~ outa[pin];
    waitcnt(clkfreq + cnt);
  }
  return result;
}
