// INCLUDE FILES
#include "spin.h"
#include "serial.h"

// CONSTANTS
#define char_ 1
// Works out to 2, which is also the first element of static_ below.
#define new_ ( char_ + 1)
#define union_ 0
#define BYTE_ 1

// CLASS DECLARATION
class demo_Class {
private:
    // char_ is 1, so register_ has a single element.
    hub_long int_ , register_ [ char_ ];
    hub_word default_;
    hub_byte class_;
    serial_Class delete_;
public:
};

// DAT VARIABLES
static hub_long static_[2] = {new_, 2};
static hub_byte SHR_ = 1;

