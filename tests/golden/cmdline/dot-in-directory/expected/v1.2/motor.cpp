// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class motor_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) motor_Dat {};
static motor_Dat& motor_dat = spin_host::New<motor_Dat>();
static const int32_t spin_base = ADDR(&motor_dat) - 4;

