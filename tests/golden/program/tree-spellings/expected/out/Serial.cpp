// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Serial_Class {
private:
public:
    int32_t get(void);
};

// DAT VARIABLES
struct alignas(4) Serial_Dat {};
static Serial_Dat& Serial_dat = spin_host::New<Serial_Dat>();
static const int32_t spin_base = ADDR(&Serial_dat) - 8;


int32_t Serial_Class::get(void)
{
  int32_t result = 0;
  return 7;
  return result;
}
