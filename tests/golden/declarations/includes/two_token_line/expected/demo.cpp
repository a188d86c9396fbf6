// INCLUDE FILES
#include "spin.h"
#include "numbers.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
    numbers_Class num;
public:
};

// DAT VARIABLES

