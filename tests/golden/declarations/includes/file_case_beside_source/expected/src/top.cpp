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

