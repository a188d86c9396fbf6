// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class shared_Class {
private:
public:
    long one(void);
};

// DAT VARIABLES


long shared_Class::one(void)
{
  long result = 0;
  return 1;
  return result;
}
