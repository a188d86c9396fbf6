// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class both_Class {
private:
public:
    long which(void);
};

// DAT VARIABLES


long both_Class::which(void)
{
  long result = 0;
  return 1;
  return result;
}
