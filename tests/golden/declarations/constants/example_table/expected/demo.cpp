// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define MAX 10
#define MASK 0xFFFF
#define LIMIT ( MAX * 2) // top

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES

