// INCLUDE FILES
#include "spin.h"
#include "child.h"
#include "missing.h"

// CONSTANTS
#define MaxLen 10
// Expands to (10 * 2 + child_Baud); the outer parentheses keep the sum whole when it lands inside
// a larger expression.
#define Other ( MaxLen * 2 + child_Baud)
#define Twice child_ModeB

// CLASS DECLARATION
class top_Class {
private:
    hub_long Count; hub_longs<MaxLen> Buf;
    hub_byte Flags;
    child_Class Ser;
    child_Class LEDS[2];
    missing_Class gone;
    int32_t Helper(int32_t x);
    int32_t Indexed(void);
public:
    int32_t Main(int32_t Arg);
};

// DAT VARIABLES
struct alignas(4) top_Dat {
    // The third entry takes MaxLen, so the longs hold 1, 2 and 10, and Table[1] reads 2.
    hub_longs<3> Table = {1, 2, MaxLen};
};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat) - 32;
// Lets the methods write Table without naming the DAT block; both names reach the same storage.
[[maybe_unused]] static hub_longs<3>& Table = top_dat.Table;


int32_t top_Class::Main( int32_t Arg)
{
  int32_t Res = 0;
  int32_t Loc;
  Count = Arg + Loc + MaxLen + child_Baud;
  Ser.Start(Arg);
  // Hands over the address of Buf, not its contents.
  Ser.str(ADDR(Buf));
  Res = Table[1] + Flags + Count;
  Res = Helper(1) + Other;
  Res = Helper();
  return Res;
}

int32_t top_Class::Helper( int32_t x)
{
  int32_t result = 0;
  return x;
}

int32_t top_Class::Indexed(void)
{
  int32_t result = 0;
  int32_t k;
  LEDS[k] .Start ();
  LEDS[k] .str (child_ModeA);
  gone.Whatever(missing_Some);
  return result;
}
