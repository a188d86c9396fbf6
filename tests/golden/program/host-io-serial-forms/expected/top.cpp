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
    long main(void);
};

// DAT VARIABLES


// The FullDuplexSerial stand-in takes the class of the dec form that the
// source found shows: beside (the first release's form), through -L (1.2's),
// found nowhere (the first release's).
long top_Class::main(void)
{
  long result = 0;
  first.dec(NEGX);
  fixed.dec(NEGX);
  gone.dec(NEGX);
  return result;
}
