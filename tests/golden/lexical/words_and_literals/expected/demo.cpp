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
    int32_t main(void);
};

// DAT VARIABLES
static hub_long tbl[3] = {10, 0, 20,  //twenty
};


int32_t demo_Class::main(void)
{
  int32_t result = 0;
  int32_t i, f;
  i = 10;
  i = 50; //Hz
  f = 0x3A83126F;
  f = 0x2F89705F + 0x49742400 - f;
  i = i; //array
  i = i + 0 - 0;
  i = 9 * 0x3F000000;
  return result;
}
