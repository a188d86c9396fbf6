// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define MAX 3

// CLASS DECLARATION
class motor_Class {
private:
public:
    long go(void);
};

// DAT VARIABLES


long motor_Class::go(void)
{
  long result = 0;
  return MAX;
  return result;
}
