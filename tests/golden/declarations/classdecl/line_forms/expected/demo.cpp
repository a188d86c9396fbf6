// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define SIZE 4

// CLASS DECLARATION
class demo_Class {
private:
    hub_long count;
    hub_word a; hub_words<4> b; hub_word c;
    hub_bytes<SIZE> buf; // input
    long blink(void);
    long idle();
public:
    long start(long pin, long baud);
    long go(void);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat);


long demo_Class::start( long pin,  long baud)
{
  long ok = 0;
  return ok;
}

long demo_Class::blink(void)
{
  long result = 0;
  return result;
}

long demo_Class::idle()
{
  long result = 0;
  return result;
}

long demo_Class::go(void)
{
  long r = 0;
  long bar, x;
  return r;
}
