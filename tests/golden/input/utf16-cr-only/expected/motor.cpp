// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define X 1
#define Y ( X + 1)

// CLASS DECLARATION
class motor_Class {
private:
public:
};

// DAT VARIABLES

// +-+
// note 
