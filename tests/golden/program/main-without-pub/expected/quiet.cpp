// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define X 1

// CLASS DECLARATION
class quiet_Class {
private:
    int32_t hidden(void);
public:
};

// DAT VARIABLES


int32_t quiet_Class::hidden(void)
{
  int32_t result = 0;
  return X;
  return result;
}
