// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define BAUD 115200
#define ZERO 0
#define FREQ 50 //Hz
#define OCT ( 10 + 7)

// CLASS DECLARATION
class demo_Class {
private:
public:
    long main(void);
};

// DAT VARIABLES
static hub_long tbl[3] = {10, 0, 20,  //twenty
};


long demo_Class::main(void)
{
  long result = 0;
  long i, f;
  i = 10;
  i = 50; //Hz
  f = 1.0e-3;
  f = 2.5E-10 + 1e+6 - f;
  i = i; //array
  i = i + 0 - 0;
  i = 9 * 0.5;
  return result;
}
