// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Mixed_Class {
private:
public:
    int32_t which(void);
};

// DAT VARIABLES
struct alignas(4) Mixed_Dat {};
static Mixed_Dat& Mixed_dat = spin_host::New<Mixed_Dat>();
static const int32_t spin_base = ADDR(&Mixed_dat) - 8;


int32_t Mixed_Class::which(void)
{
  int32_t result = 0;
  return 100;
  return result;
}
