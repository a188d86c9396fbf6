// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class onlylib2_Class {
private:
public:
    long which(void);
};

// DAT VARIABLES
struct alignas(4) onlylib2_Dat {};
static onlylib2_Dat& onlylib2_dat = spin_host::New<onlylib2_Dat>();
static const int32_t spin_base = ADDR(&onlylib2_dat);


long onlylib2_Class::which(void)
{
  long result = 0;
  return 10000;
  return result;
}
