// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class onlylib2_Class {
private:
public:
    int32_t which(void);
};

// DAT VARIABLES
struct alignas(4) onlylib2_Dat {};
static onlylib2_Dat& onlylib2_dat = spin_host::New<onlylib2_Dat>();
static const int32_t spin_base = ADDR(&onlylib2_dat) - 8;


int32_t onlylib2_Class::which(void)
{
  int32_t result = 0;
  // Fills a decimal place of its own: top_Class::go adds 1 and 100 to it and gets 10101.
  return 10000;
  return result;
}
