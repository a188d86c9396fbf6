// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Chip_Class {
private:
public:
    int32_t check(void);
    int32_t version(void);
};

// DAT VARIABLES
struct alignas(4) Chip_Dat {};
static Chip_Dat& Chip_dat = spin_host::New<Chip_Dat>();
static const int32_t spin_base = ADDR(&Chip_dat) - 12;


// The chip's version number, written in any letter case, in a test and as a value.
int32_t Chip_Class::check(void)
{
  int32_t ok = 0;
  ok = (- (chipver()== 1));
  if (chipver()!= 1)
  {
    spin_abort(0);
  }
  return ok;
}

int32_t Chip_Class::version(void)
{
  int32_t result = 0;
  return chipver()+ 0;
  return result;
}
