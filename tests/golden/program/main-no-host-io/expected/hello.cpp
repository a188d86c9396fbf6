// INCLUDE FILES
#include "spin.h"
#include "Parallax Serial Terminal.h"

// CONSTANTS

// CLASS DECLARATION
class hello_Class {
private:
    Parallax_Serial_Terminal_Class term;
public:
    int32_t main(void);
};

// DAT VARIABLES
struct alignas(4) hello_Dat {};
static hello_Dat& hello_dat = spin_host::New<hello_Dat>();
// The 12 bytes are one leading long, one for main and one for term.
static const int32_t spin_base = ADDR(&hello_dat) - 12;


int32_t hello_Class::main(void)
{
  int32_t result = 0;
  term.Start(9600);
  // The text is "ok" followed by a carriage return, \x0d.
  term.Str(SPIN_STR("ok\x0d"));
  return result;
}
