// INCLUDE FILES
#include "spin.h"
#include "shared.h"
#include "Serial.h"

// CONSTANTS

// CLASS DECLARATION
class user_Class {
private:
    shared_Class s;
    Serial_Class k;
public:
    int32_t value(void);
};

// DAT VARIABLES
struct alignas(4) user_Dat {};
static user_Dat& user_dat = spin_host::New<user_Dat>();
static const int32_t spin_base = ADDR(&user_dat) - 16;


int32_t user_Class::value(void)
{
  int32_t result = 0;
  // The result is dropped but the effect stays: from n = 0 this leaves 1, so the next line
  // computes 2 * 10 + 7 = 27.
  s.bump();
  return SPIN_SEQ(SPIN_ADD, { s.bump()* 10, k.get() });
  return result;
}
