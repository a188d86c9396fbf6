// INCLUDE FILES
#include "spin.h"
#include "Text Out.h"
#include "two-wire.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    Text_Out_Class term;
    two_wire_Class bus;
    Text_Out_Class pair[2];
public:
    int32_t go(void);
};

// DAT VARIABLES
struct alignas(4) top_Dat {};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat) - 24;


// File names with blanks and "-", the colon written against the quote.
int32_t top_Class::go(void)
{
  int32_t result = 0;
  term.show(bus.level());
  return result;
}
