// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class shared_Class {
private:
public:
    int32_t one(void);
};

// DAT VARIABLES
struct alignas(4) shared_Dat {};
static shared_Dat& shared_dat = spin_host::New<shared_Dat>();
static const int32_t spin_base = ADDR(&shared_dat) - 8;


int32_t shared_Class::one(void)
{
  int32_t result = 0;
  return 1;
  return result;
}
