// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    hub_long x;
    serial_Class sio;
    long helper(long a);
    long other(void);
public:
    long main(void);
    long stop(void);
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat);


long demo_Class::main(void)
{
  long result = 0;
  return result;
}

long demo_Class::helper( long a)
{
  long result = 0;
  return result;
}

long demo_Class::stop(void)
{
  long result = 0;
  return result;
}

long demo_Class::other(void)
{
  long result = 0;
  return result;
}
