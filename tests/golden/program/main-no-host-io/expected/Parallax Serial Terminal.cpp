// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Parallax_Serial_Terminal_Class {
private:
public:
    long Start(long baud);
    long Str(long p);
};

// DAT VARIABLES
struct alignas(4) Parallax_Serial_Terminal_Dat {};
static Parallax_Serial_Terminal_Dat& Parallax_Serial_Terminal_dat = spin_host::New<Parallax_Serial_Terminal_Dat>();
static const int32_t spin_base = ADDR(&Parallax_Serial_Terminal_dat);


long Parallax_Serial_Terminal_Class::Start( long baud)
{
  long result = 0;
  return result;
}

long Parallax_Serial_Terminal_Class::Str( long p)
{
  long result = 0;
  return result;
}
