// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define A 1
#define C 3

// CLASS DECLARATION
class demo_Class {
private:
public:
};

// DAT VARIABLES

  // a comment line
/*
  B = 2
*/
