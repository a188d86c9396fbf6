// INCLUDE FILES
#include "spin.h"
#include "parts/shared.h"

// CONSTANTS

// CLASS DECLARATION
class side_Class {
private:
    shared_Class s;
public:
    int32_t value(void);
};

// DAT VARIABLES
struct alignas(4) side_Dat {};
static side_Dat& side_dat = spin_host::New<side_Dat>();
static const int32_t spin_base = ADDR(&side_dat) - 12;


int32_t side_Class::value(void)
{
  int32_t result = 0;
  // The result grows by one per call, since the counter lives in s: 41 first if n starts at 0,
  // then 42.
  return s.bump()+ 40;
  return result;
}
