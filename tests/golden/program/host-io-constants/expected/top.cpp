// INCLUDE FILES
#include "spin.h"
#include "spin_parallax_serial_terminal.h"
#undef Parallax_Serial_Terminal_BUFFER_LENGTH
// The #undef comes first because redefining a macro with another value is not allowed. The new
// value holds only for text below this point; code in the header above has already been expanded.
#define Parallax_Serial_Terminal_BUFFER_LENGTH 256
#undef Parallax_Serial_Terminal_BUFFER_MASK
// One less than the length of 256, so the two must change together.
#define Parallax_Serial_Terminal_BUFFER_MASK 255
#undef Parallax_Serial_Terminal_MAXSTR_LENGTH
#define Parallax_Serial_Terminal_MAXSTR_LENGTH 200
#undef Parallax_Serial_Terminal_FIRST
#define Parallax_Serial_Terminal_FIRST 20
#undef Parallax_Serial_Terminal_SECOND
#define Parallax_Serial_Terminal_SECOND 21
#include "spin_fullduplexserialplus.h"

// CONSTANTS
#define LINE ( Parallax_Serial_Terminal_MAXSTR_LENGTH + 1)

// CLASS DECLARATION
class top_Class {
private:
    // LINE is 200 + 1, so this reserves 201 bytes.
    hub_bytes<LINE> line;
    Parallax_Serial_Terminal_Class pst;
    FullDuplexSerialPlus_Class ser;
public:
    int32_t main(void);
};

// DAT VARIABLES
struct alignas(4) top_Dat {};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat) - 16;


/*
   (FullDuplexSerialPlus, not found here), and a found source's own values
   where they differ (this folder's Parallax Serial Terminal). 
*/
int32_t top_Class::main(void)
{
  int32_t result = 0;
  pst.Start(115200);
  pst.Dec(Parallax_Serial_Terminal_BUFFER_LENGTH);
  pst.Char(Parallax_Serial_Terminal_NL);
  // The replaced values apply here: 255 + 21 is 276, to which the header's BP is added.
  pst.Dec(Parallax_Serial_Terminal_BUFFER_MASK + Parallax_Serial_Terminal_SECOND + Parallax_Serial_Terminal_BP);
  pst.Char(Parallax_Serial_Terminal_NL);
  ser.dec(FullDuplexSerialPlus_CLS);
  // 13 is the carriage return character.
  ser.tx(13);
  ser.dec(FullDuplexSerialPlus_CRSRXY + FullDuplexSerialPlus_BELL);
  return result;
}
