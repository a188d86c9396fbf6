// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define A 1
#define B 2
#define C 3
#define D 4

// CLASS DECLARATION
class motor_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) motor_Dat {};
static motor_Dat& motor_dat = spin_host::New<motor_Dat>();
static const int32_t spin_base = ADDR(&motor_dat) - 4;

