// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define LINES 3

// CLASS DECLARATION
class notes_Class {
private:
public:
};

// DAT VARIABLES

