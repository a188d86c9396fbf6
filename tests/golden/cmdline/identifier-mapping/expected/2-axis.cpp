// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class _2_axis_Class {
private:
public:
};

// DAT VARIABLES

