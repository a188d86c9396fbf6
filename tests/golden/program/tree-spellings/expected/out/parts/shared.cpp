// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class shared_Class {
private:
    hub_long n;
public:
    long bump(void);
};

// DAT VARIABLES


long shared_Class::bump(void)
{
  long result = 0;
  return ++ n;
  return result;
}
