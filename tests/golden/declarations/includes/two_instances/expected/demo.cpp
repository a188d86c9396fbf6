// INCLUDE FILES
#include "spin.h"
#include "motor.h"
#include "motor.h"
#include "serial.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    motor_Class left;
    motor_Class right;
    serial_Class sio;
public:
};

// DAT VARIABLES

