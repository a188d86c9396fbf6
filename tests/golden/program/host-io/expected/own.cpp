// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class own_Class {
private:
public:
    int32_t run(void);
};

// DAT VARIABLES
struct alignas(4) own_Dat {};
static own_Dat& own_dat = spin_host::New<own_Dat>();
static const int32_t spin_base = ADDR(&own_dat) - 8;


int32_t own_Class::run(void)
{
  int32_t result = 0;
  return result;
}
