// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define MAX 3

// CLASS DECLARATION
class motor_Class {
private:
public:
    int32_t go(void);
};

// DAT VARIABLES
struct alignas(4) motor_Dat {};
static motor_Dat& motor_dat = spin_host::New<motor_Dat>();
// The 8 bytes are one leading long plus one for go.
static const int32_t spin_base = ADDR(&motor_dat) - 8;


int32_t motor_Class::go(void)
{
  int32_t result = 0;
  // MAX makes this 3 on every call.
  return MAX;
  return result;
}
