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
    long go(void);
};

// DAT VARIABLES
struct alignas(4) top_Dat {};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat);


  // old : "Old"
  // gone : "Gone" 
long top_Class::go(void)
{
  long result = 0;
  return result;
}
