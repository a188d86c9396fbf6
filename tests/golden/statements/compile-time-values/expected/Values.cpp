// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define RATE 0x40200000
#define SIZE 4

// CLASS DECLARATION
class Values_Class {
private:
    hub_long speed; hub_longs<SIZE> table;
    serial_Class io;
public:
    int32_t go(int32_t n);
};

// DAT VARIABLES
struct alignas(4) Values_Dat {};
static Values_Dat& Values_dat = spin_host::New<Values_Dat>();
static const int32_t spin_base = ADDR(&Values_dat) - 12;


int32_t Values_Class::go( int32_t n)
{
  int32_t y = 0;
  y = 0x3FC00000; // a float literal: its bits
  y = 0x3A83126F + n; // run-time arithmetic is on the bits, as in Spin
  speed = 0x40A00000; // float arithmetic at translation time
  y = (SIZE * 2); // an integer constant(): as written
  y = (serial_N + 1);
  y = 2 + n; // float functions have no run-time form
  y = -2 * n;
  y = 0x40800000;
  y = SHR(ABS(int32_t(0xBFC00000)), 1);
  table[2] = 5;
  y = float(n); // not constants: as written, with a warning
  y = trunc(speed * 2);
  y = (n * 2);
  y = (serial_F * 0x40000000);
  y = int32_t(0xBFC00000); // the "-" folds into the literal: the float -1.5
  y = int32_t(0xBFC00000); // the float -1.5
  y = - (0x3FC00000); // integer negation of the bits
  y = n - 0x3FC00000; // a binary "-": integer arithmetic on the bits
  y = int32_t(0xC0200000) * n; // a float constant: its bits with bit 31 set
  y = 0 + 2 + 0; // as the compiler folds them
  y = (REV(1, n)); // not a constant: as written, with a warning
  return y;
}
