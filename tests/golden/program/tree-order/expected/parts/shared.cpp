// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class shared_Class {
private:
public:
    long one(void);
};

// DAT VARIABLES
struct alignas(4) shared_Dat {};
static shared_Dat& shared_dat = spin_host::New<shared_Dat>();
static const int32_t spin_base = ADDR(&shared_dat);


long shared_Class::one(void)
{
  long result = 0;
  return 1;
  return result;
}
