// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Parallax_Serial_Terminal_Class {
private:
public:
    int32_t Start(int32_t baud);
    int32_t Str(int32_t p);
};

// DAT VARIABLES
struct alignas(4) Parallax_Serial_Terminal_Dat {};
static Parallax_Serial_Terminal_Dat& Parallax_Serial_Terminal_dat = spin_host::New<Parallax_Serial_Terminal_Dat>();
// The 12 bytes are one leading long plus one for each of the two methods.
static const int32_t spin_base = ADDR(&Parallax_Serial_Terminal_dat) - 12;


// Opens nothing: baud is ignored and the result is 0.
int32_t Parallax_Serial_Terminal_Class::Start( int32_t baud)
{
  int32_t result = 0;
  return result;
}

// Prints nothing and never reads through p.
int32_t Parallax_Serial_Terminal_Class::Str( int32_t p)
{
  int32_t result = 0;
  return result;
}
