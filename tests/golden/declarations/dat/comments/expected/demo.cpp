// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static long one = 1 // first
;
static long arr[3] = {1, 2,  // two
    3};
static long held =  // a
    4 // b
;

