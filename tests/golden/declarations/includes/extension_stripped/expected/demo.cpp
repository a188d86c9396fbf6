// INCLUDE FILES
#include "spin.h"
#include "serial.h"
#include "lib/motor.h"
#include "board.v2.h"
#include "v1.2/pins.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    serial_Class sio;
    // The class name leaves out the lib/ folder of its header.
    motor_Class drv;
    // The dot in board.v2 cannot stand in a C++ name, so the class uses an underscore.
    board_v2_Class cfg;
    pins_Class old;
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 20;

