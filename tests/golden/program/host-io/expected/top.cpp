// INCLUDE FILES
#include "spin.h"
#include "spin_parallax_serial_terminal.h"
#include "spin_fullduplexserial.h"
#include "spin_fullduplexserialplus.h"
#include "own.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    Parallax_Serial_Terminal_Class pst;
    FullDuplexSerial_Class ser;
    FullDuplexSerialPlus_Class plus;
    own_Class own;
public:
    int32_t go(void);
};

// DAT VARIABLES
struct alignas(4) top_Dat {};
static top_Dat& top_dat = spin_host::New<top_Dat>();
// The 24 bytes are one leading long plus one for go and for each of the four objects.
static const int32_t spin_base = ADDR(&top_dat) - 24;


int32_t top_Class::go(void)
{
  int32_t result = 0;
  // Start comes before the first character is sent.
  pst.Start(115200);
  pst.Char(Parallax_Serial_Terminal_NL);
  ser.str(SPIN_STR("hi"));
  // The number returned is dropped; only the call itself matters.
  plus.GetDec();
  own.run();
  return result;
}
