// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class motor_Class {
private:
public:
};

// DAT VARIABLES

