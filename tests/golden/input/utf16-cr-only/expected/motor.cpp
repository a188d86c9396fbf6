// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define X 1
#define Y ( X + 1)

// CLASS DECLARATION
class motor_Class {
private:
public:
};

// DAT VARIABLES
struct alignas(4) motor_Dat {};
static motor_Dat& motor_dat = spin_host::New<motor_Dat>();
static const int32_t spin_base = ADDR(&motor_dat) - 4;

// +-+
// note 
