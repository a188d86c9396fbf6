// INCLUDE FILES
#include "spin.h"
#include "child.h"
#include "missing.h"

// CONSTANTS
#define MaxLen 10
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
    long Helper(long x);
    long Indexed(void);
public:
    long Main(long Arg);
};

// DAT VARIABLES
struct alignas(4) top_Dat {
    hub_longs<3> Table = {1, 2, MaxLen};
};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat);
[[maybe_unused]] static hub_longs<3>& Table = top_dat.Table;


long top_Class::Main( long Arg)
{
  long Res = 0;
  long Loc;
  Count = Arg + Loc + MaxLen + child_Baud;
  Ser.Start(Arg);
  Ser.str((long)Buf);
  Res = Table[1] + Flags + Count;
  Res = Helper(1) + Other;
  Res = Helper();
  return Res;
}

long top_Class::Helper( long x)
{
  long result = 0;
  return x;
}

long top_Class::Indexed(void)
{
  long result = 0;
  long k;
  LEDS[k] .Start ();
  LEDS[k] .str (child_ModeA);
  gone.Whatever(missing_Some);
  return result;
}
