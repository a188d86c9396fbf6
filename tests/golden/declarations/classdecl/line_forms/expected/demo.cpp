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
    int32_t blink(void);
    int32_t idle();
public:
    int32_t start(int32_t pin, int32_t baud);
    int32_t go(void);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
// The block has no members; it is allocated so that spin_base has an address to count back from.
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 20;


int32_t demo_Class::start( int32_t pin,  int32_t baud)
{
  // Nothing assigns the return variable, so the result is 0 for any pin and baud.
  int32_t ok = 0;
  return ok;
}

int32_t demo_Class::blink(void)
{
  int32_t result = 0;
  return result;
}

int32_t demo_Class::idle()
{
  int32_t result = 0;
  return result;
}

int32_t demo_Class::go(void)
{
  int32_t r = 0;
  // Unlike r, these locals get no starting value and must be assigned before they are read.
  int32_t bar, x;
  return r;
}
