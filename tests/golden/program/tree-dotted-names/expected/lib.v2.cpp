// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define N 1

// CLASS DECLARATION
class lib_v2_Class {
private:
public:
};

// DAT VARIABLES

