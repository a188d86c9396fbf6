// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define K 10

// CLASS DECLARATION
class c3_Class {
private:
public:
    int32_t get(void);
};

// DAT VARIABLES
struct alignas(4) c3_Dat {};
static c3_Dat& c3_dat = spin_host::New<c3_Dat>();
static const int32_t spin_base = ADDR(&c3_dat) - 8;


int32_t c3_Class::get(void)
{
  int32_t r = 0;
  r = K;
  return r;
}
