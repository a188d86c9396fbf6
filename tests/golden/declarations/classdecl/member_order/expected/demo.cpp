// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    // Private members come first, yet the definitions below run main, helper, stop, other,
    // alternating public and private.
    hub_long x;
    serial_Class sio;
    int32_t helper(int32_t a);
    int32_t other(void);
public:
    int32_t main(void);
    int32_t stop(void);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
// The 24 bytes match a 4-byte header plus 4 for each of the four methods and 4 for the sio object.
static const int32_t spin_base = ADDR(&demo_dat) - 24;


int32_t demo_Class::main(void)
{
  int32_t result = 0;
  return result;
}

int32_t demo_Class::helper( int32_t a)
{
  int32_t result = 0;
  return result;
}

int32_t demo_Class::stop(void)
{
  int32_t result = 0;
  return result;
}

int32_t demo_Class::other(void)
{
  int32_t result = 0;
  return result;
}
