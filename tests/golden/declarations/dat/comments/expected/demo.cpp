// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static hub_long one = 1 // first
;
static hub_long arr[3] = {1, 2,  // two
    3};
static hub_long held =  // a
    4 // b
;

