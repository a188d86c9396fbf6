// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class a_b_Class {
private:
public:
};

// DAT VARIABLES

