// INCLUDE FILES
#include "spin.h"
#include "Direct.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    Direct_Class ping;
    Direct_Class serial;
    Direct_Class arr[2];
public:
    int32_t go(void);
};

// DAT VARIABLES
struct alignas(4) top_Dat {};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat) - 24;


  // old : "Old"
  // gone : "Gone" 
int32_t top_Class::go(void)
{
  int32_t result = 0;
  return result;
}
