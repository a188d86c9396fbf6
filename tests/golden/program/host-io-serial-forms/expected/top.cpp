// INCLUDE FILES
#include "spin.h"
#include "spin_fullduplexserial.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    FullDuplexSerial_Class first;
    FullDuplexSerial_DecNegx_Class fixed;
    FullDuplexSerial_DecNegx_Class many[2];
    FullDuplexSerial_Class gone;
public:
    int32_t main(void);
};

// DAT VARIABLES
struct alignas(4) top_Dat {};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat) - 28;


// The FullDuplexSerial stand-in takes the class of the dec form that the
// source found shows: beside (the first release's form), through -L (1.2's),
// found nowhere (the first release's).
int32_t top_Class::main(void)
{
  int32_t result = 0;
  first.dec(NEGX);
  fixed.dec(NEGX);
  gone.dec(NEGX);
  return result;
}
