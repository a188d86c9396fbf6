// INCLUDE FILES
#include "spin.h"
#include "spin_parallax_serial_terminal.h"

// CONSTANTS

// CLASS DECLARATION
class hello_Class {
private:
    Parallax_Serial_Terminal_Class term;
public:
    long main(void);
};

// DAT VARIABLES
struct alignas(4) hello_Dat {};
static hello_Dat& hello_dat = spin_host::New<hello_Dat>();
static const int32_t spin_base = ADDR(&hello_dat);


long hello_Class::main(void)
{
  long result = 0;
  // Opens the terminal at 9600 before any text goes out.
  term.Start(9600);
  // Passes the literal's address as an integer; \x0d ends the text with a carriage return.
  term.Str((long)"ok\x0d");
  return result;
}
