// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES
static hub_long tbl[2] = {1, 2};
static hub_byte x[2] = {3, 4};
static hub_word y = 5;

