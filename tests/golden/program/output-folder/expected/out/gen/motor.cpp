// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define MAX 3

// CLASS DECLARATION
class motor_Class {
private:
public:
    long go(void);
};

// DAT VARIABLES
struct alignas(4) motor_Dat {};
static motor_Dat& motor_dat = spin_host::New<motor_Dat>();
static const int32_t spin_base = ADDR(&motor_dat);


long motor_Class::go(void)
{
  long result = 0;
  return MAX;
  return result;
}
