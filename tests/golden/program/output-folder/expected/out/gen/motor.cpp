// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define MAX 3

// CLASS DECLARATION
class motor_Class {
private:
public:
    int32_t go(void);
};

// DAT VARIABLES


int32_t motor_Class::go(void)
{
  int32_t result = 0;
  return MAX;
  return result;
}
