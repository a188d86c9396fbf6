// INCLUDE FILES
#include "spin.h"
#include "motor.h"
#include "serial.h"
#include "Motor.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    motor_Class left;
    motor_Class right;
    serial_Class sio;
    motor_Class spare;
    // C++ names are case-sensitive, so this type is distinct from the motor_Class used by left,
    // right and spare.
    Motor_Class Motor;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 24;

