// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Serial_Class {
private:
public:
    long get(void);
};

// DAT VARIABLES


long Serial_Class::get(void)
{
  long result = 0;
  return 7;
  return result;
}
