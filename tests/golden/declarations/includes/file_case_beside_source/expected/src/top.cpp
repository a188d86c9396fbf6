// INCLUDE FILES
#include "spin.h"
#include "Serial.h"

// CONSTANTS

// CLASS DECLARATION
class top_Class {
private:
    Serial_Class sio;
public:
};

// DAT VARIABLES
struct alignas(4) top_Dat {};
static top_Dat& top_dat = spin_host::New<top_Dat>();
static const int32_t spin_base = ADDR(&top_dat) - 8;

