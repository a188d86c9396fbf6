// INCLUDE FILES
#include "spin.h"
#include "FullDuplexSerial.h"
#include "Pins.h"
#include "missing.h"
#include "lib/Motor.h"

// CONSTANTS
#define BAUD FullDuplexSerial_BAUD

// CLASS DECLARATION
class top_Class {
private:
    FullDuplexSerial_Class ser;
    Pins_Class pins;
    missing_Class gone;
    // The lib/ folder of the header is not part of the class name.
    Motor_Class mot;
    // This is a second object of the class used for ser, with its own copy of any non-static
    // fields.
    FullDuplexSerial_Class two;
public:
};

// DAT VARIABLES
struct alignas(4) top_Dat {};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat) - 24;

