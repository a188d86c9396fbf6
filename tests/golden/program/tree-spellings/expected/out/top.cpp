// INCLUDE FILES
#include "spin.h"
#include "parts/user.h"
#include "parts/shared.h"
#include "Serial.h"
#include "side.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    user_Class u;
    shared_Class s;
    shared_Class t;
    Serial_Class k;
    side_Class side;
public:
    int32_t main(void);
};

// DAT VARIABLES
struct alignas(4) top_Dat {};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat) - 28;


/*
   here and shared from beside it, Serial in the library folder as serial and
   SERIAL, and shared again through the library folder parts. Each is written
   once; an include that names it at another path than the one it was written
   at takes that path. 
*/
int32_t top_Class::main(void)
{
  int32_t result = 0;
  return SPIN_SEQ(SPIN_ADD, { SPIN_SEQ(SPIN_ADD, { SPIN_SEQ(SPIN_ADD, { SPIN_SEQ(SPIN_ADD, { u.value(), s.bump() }), t.bump() }), k.get() }), side.value() });
  return result;
}
