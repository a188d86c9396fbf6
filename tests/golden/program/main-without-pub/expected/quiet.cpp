// INCLUDE FILES
#include "spin.h"

// CONSTANTS
#define X 1

// CLASS DECLARATION
class quiet_Class {
private:
    long hidden(void);
public:
};

// DAT VARIABLES


long quiet_Class::hidden(void)
{
  long result = 0;
  return X;
  return result;
}
