// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class both_Class {
private:
public:
    int32_t which(void);
};

// DAT VARIABLES
struct alignas(4) both_Dat {};
static both_Dat& both_dat = spin_host::New<both_Dat>();
static const int32_t spin_base = ADDR(&both_dat) - 8;


int32_t both_Class::which(void)
{
  int32_t result = 0;
  return 1;
  return result;
}
