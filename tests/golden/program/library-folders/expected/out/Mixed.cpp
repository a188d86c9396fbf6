// INCLUDE FILES
#include "spin.h"

// CONSTANTS

// CLASS DECLARATION
class Mixed_Class {
private:
public:
    long which(void);
};

// DAT VARIABLES


long Mixed_Class::which(void)
{
  long result = 0;
  return 100;
  return result;
}
