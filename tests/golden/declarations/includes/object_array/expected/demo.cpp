// INCLUDE FILES
#include "spin.h"
#include "led.h"
#include "serial.h"
#include "pwm.h"

// CONSTANTS
#define COUNT 2

// CLASS DECLARATION
class demo_Class {
private:
    led_Class led[4];
    serial_Class sio;
    // COUNT is 2, so this holds two objects.
    pwm_Class pwm[COUNT];
    // The size must be a compile-time constant, so serial_N has to come from an included header as
    // one.
    led_Class ext[serial_N + 1];
public:
};

// DAT VARIABLES
struct alignas(4) demo_Dat {};
static demo_Dat& demo_dat = spin_host::New<demo_Dat>();
static const int32_t spin_base = ADDR(&demo_dat) - 36;

