// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    long x;
public:
};

// DAT VARIABLES

