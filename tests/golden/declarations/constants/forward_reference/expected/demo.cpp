// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define TOTAL ( COUNT * SIZE)
#define COUNT 4
#define SIZE 8

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES

