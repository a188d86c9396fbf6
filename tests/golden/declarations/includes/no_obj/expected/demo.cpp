// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    hub_long x;
public:
};

// DAT VARIABLES

